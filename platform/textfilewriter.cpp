#include "platform/textfilewriter.h"

#include "platform/utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace vx {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::size_t kBlock = 16;

// Whether a block of characters is ASCII: one OR over the block, which the
// compiler does a vector at a time.
bool IsAsciiBlock(const wchar_t* chars)
{
    std::uint32_t all = 0;
    for (std::size_t i = 0; i < kBlock; ++i) all |= static_cast<std::uint32_t>(chars[i]);
    return all < 0x80;
}

bool HasLineFeed(const wchar_t* chars)
{
    std::uint32_t found = 0;
    for (std::size_t i = 0; i < kBlock; ++i) found |= static_cast<std::uint32_t>(chars[i] == L'\n');
    return found != 0;
}

// An ASCII block with line feeds: a carriage return is stored before every
// character and kept only before a line feed, so that no character waits on
// a branch that the line lengths of a file make hard to foresee.
char* EncodeAsciiLines(const wchar_t* chars, char* out)
{
    for (std::size_t i = 0; i < kBlock; ++i) {
        *out = '\r';
        out += chars[i] == L'\n' ? 1 : 0;
        *out++ = static_cast<char>(chars[i]);
    }
    return out;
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

char* EncodeBlock(const wchar_t* chars, char* out)
{
    if (!IsAsciiBlock(chars)) {
        for (std::size_t i = 0; i < kBlock; ++i) out = EncodeChar(chars[i], out);
        return out;
    }
    if (HasLineFeed(chars)) return EncodeAsciiLines(chars, out);
    // Narrowed on the side and then copied, which the compiler turns into a
    // few vector steps rather than a store per character.
    std::array<unsigned char, kBlock> bytes;
    for (std::size_t i = 0; i < kBlock; ++i) bytes[i] = static_cast<unsigned char>(chars[i]);
    std::memcpy(out, bytes.data(), kBlock);
    return out + kBlock;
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
    for (; static_cast<std::size_t>(end - at) >= kBlock; at += kBlock) out = EncodeBlock(at, out);
    for (; at != end; ++at) out = EncodeChar(*at, out);
    return file_.Write(std::string_view(begin, static_cast<std::size_t>(out - begin)));
}

} // namespace vx
