#pragma once

#include "platform/saxinterfaces.h"

#include <string>
#include <string_view>

namespace vx::sax {

// The SAX reader over expat. It holds only the registered handlers; each parse
// keeps its own engine and state, so parses never share anything.
class ExpatSAXReader final : public com::RefCounted<ISAXXMLReader> {
public:
    ExpatSAXReader() = default;

    [[nodiscard]] HRESULT QueryInterface(const com::Guid& iid, void** out) override;
    [[nodiscard]] HRESULT putContentHandler(ISAXContentHandler* handler) override;
    [[nodiscard]] HRESULT putErrorHandler(ISAXErrorHandler* handler) override;
    [[nodiscard]] HRESULT parseURL(const wchar_t* url) override;

private:
    com::ComPtr<ISAXContentHandler> content_;
    com::ComPtr<ISAXErrorHandler> errors_;
};

// The local path that a parse argument names: a file:// URL on this host (empty
// or "localhost", with %XX escapes) becomes its path; any other text, a URL on
// another host included, is taken as a path as it stands.
std::wstring LocalPathFromURL(std::wstring_view url);

} // namespace vx::sax
