#include "platform/textfilewriter.h"

#include "platform/utf8.h"

namespace vx {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

HRESULT TextFileWriter::Open(std::wstring_view path)
{
    const HRESULT hr = file_.Open(path);
    return Failed(hr) ? hr : file_.Write(kByteOrderMark);
}

HRESULT TextFileWriter::Write(std::wstring_view text)
{
    encoded_.clear();
    for (const wchar_t c : text) {
        if (c == L'\n') encoded_ += '\r';
        AppendUtf8(encoded_, c);
    }
    return file_.Write(encoded_);
}

} // namespace vx
