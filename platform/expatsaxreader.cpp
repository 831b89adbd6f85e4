#include "platform/expatsaxreader.h"

#include "platform/expatparse.h"
#include "platform/hexdigit.h"
#include "platform/nocase.h"
#include "platform/utf8.h"

namespace vx::sax {

namespace {

// %XX escapes stand for UTF-8 bytes, so the bytes are gathered before decoding.
// "%00" stays as it is: a zero byte would cut the path short where the file
// system reads it.
std::wstring DecodePercentEscapes(std::wstring_view text)
{
    std::string utf8;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = (text[i] == L'%' && i + 2 < text.size()) ? HexDigitValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigitValue(text[i + 2]) : -1;
        if (low >= 0 && high * 16 + low != 0) {
            utf8.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            AppendUtf8(utf8, text[i]);
        }
    }
    return Utf8ToWide(utf8);
}

} // namespace

std::wstring LocalPathFromURL(std::wstring_view url)
{
    constexpr std::wstring_view scheme = L"file://";
    constexpr std::wstring_view localHost = L"localhost/";
    if (!StartsWithNoCase(url, scheme)) return std::wstring(url);
    std::wstring_view rest = url.substr(scheme.size());
    if (StartsWithNoCase(rest, localHost)) rest.remove_prefix(localHost.size() - 1);
    // A URL on another host names no local file; kept whole, it fails to open
    // under its own name.
    if (rest.empty() || rest.front() != L'/') return std::wstring(url);
    return DecodePercentEscapes(rest);
}

HRESULT ExpatSAXReader::QueryInterface(const com::Guid& iid, void** out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (!(iid == com::kIID_IUnknown) && !(iid == kIID_ISAXXMLReader)) return E_NOINTERFACE;
    *out = static_cast<ISAXXMLReader*>(this);
    AddRef();
    return S_OK;
}

HRESULT ExpatSAXReader::putContentHandler(ISAXContentHandler* handler)
{
    content_ = com::ComPtr<ISAXContentHandler>(handler);
    return S_OK;
}

HRESULT ExpatSAXReader::putErrorHandler(ISAXErrorHandler* handler)
{
    errors_ = com::ComPtr<ISAXErrorHandler>(handler);
    return S_OK;
}

HRESULT ExpatSAXReader::parseURL(const wchar_t* url)
{
    if (url == nullptr) return E_POINTER;
    const std::wstring path = LocalPathFromURL(url);
    // The parse keeps its handlers alive even when one of them unregisters
    // itself from this reader during the parse.
    const com::ComPtr<ISAXContentHandler> content = content_;
    const com::ComPtr<ISAXErrorHandler> errors = errors_;
    ExpatParse parse(content.Get(), errors.Get());
    return parse.Run(path);
}

} // namespace vx::sax
