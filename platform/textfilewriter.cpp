#include "platform/textfilewriter.h"

#include "platform/utf8.h"

#include <cstdint>

namespace vx {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

HRESULT TextFileWriter::Open(std::wstring_view path)
{
    const HRESULT hr = file_.Open(path);
    return Failed(hr) ? hr : file_.Write(kByteOrderMark);
}

// Encodes into a buffer kept from write to write and sized for the longest
// form (every character four bytes, a line feed two), so that each character
// is a store and not an append; ASCII, most of any file, takes one test.
HRESULT TextFileWriter::Write(std::wstring_view text)
{
    const std::size_t room = text.size() * kMaxUtf8Bytes;
    if (encoded_.size() < room) encoded_.resize(room);
    char* const begin = encoded_.data();
    char* out = begin;
    for (const wchar_t c : text) {
        if (static_cast<std::uint32_t>(c) < 0x80 && c != L'\n') {
            *out++ = static_cast<char>(c);
            continue;
        }
        if (c == L'\n') *out++ = '\r';
        out = EncodeUtf8(c, out);
    }
    return file_.Write(std::string_view(begin, static_cast<std::size_t>(out - begin)));
}

} // namespace vx
