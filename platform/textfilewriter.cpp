#include "platform/textfilewriter.h"

#include "platform/utf8.h"

#include <cstdint>

namespace vx {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::size_t kBlock = 8;

// Whether a block of characters is ASCII without a line feed, tested without
// a branch per character so that the compiler can test the block at once.
bool IsPlainAsciiBlock(const wchar_t* chars)
{
    bool plain = true;
    for (std::size_t i = 0; i < kBlock; ++i) {
        const auto c = static_cast<std::uint32_t>(chars[i]);
        plain &= (c < 0x80) & (c != L'\n');
    }
    return plain;
}

// One character: a line feed as CR LF, anything else in UTF-8.
char* EncodeChar(wchar_t c, char* out)
{
    if (static_cast<std::uint32_t>(c) < 0x80 && c != L'\n') {
        *out = static_cast<char>(c);
        return out + 1;
    }
    if (c == L'\n') *out++ = '\r';
    return EncodeUtf8(c, out);
}

} // namespace

HRESULT TextFileWriter::Open(std::wstring_view path)
{
    const HRESULT hr = file_.Open(path);
    return Failed(hr) ? hr : file_.Write(kByteOrderMark);
}

// Encodes into a buffer kept from write to write and sized for the longest
// form (every character four bytes, a line feed two), so that each character
// is a store and not an append. ASCII, most of any file, goes a block at a time.
HRESULT TextFileWriter::Write(std::wstring_view text)
{
    const std::size_t room = text.size() * kMaxUtf8Bytes;
    if (encoded_.size() < room) encoded_.resize(room);
    char* const begin = encoded_.data();
    char* out = begin;
    const wchar_t* at = text.data();
    const wchar_t* const end = at + text.size();
    while (static_cast<std::size_t>(end - at) >= kBlock) {
        if (IsPlainAsciiBlock(at)) {
            for (std::size_t i = 0; i < kBlock; ++i) out[i] = static_cast<char>(at[i]);
            out += kBlock;
            at += kBlock;
        } else {
            for (const wchar_t* blockEnd = at + kBlock; at != blockEnd; ++at) out = EncodeChar(*at, out);
        }
    }
    for (; at != end; ++at) out = EncodeChar(*at, out);
    return file_.Write(std::string_view(begin, static_cast<std::size_t>(out - begin)));
}

} // namespace vx
