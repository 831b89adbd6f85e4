#pragma once

#include "globalinclude/vxxmlwriterimpl.h"
#include "platform/unknown.h"

#include <cstdint>
#include <string>

namespace vxtest {

// The XML writer's logic over a string instead of a file, for looking at what
// one element writer produces. Line breaks stay "\n".
class StringXMLWriter final : public vx::com::RefCounted<VXXMLWriterImpl<ivxXMLFileWriter>> {
public:
    StringXMLWriter() = default;
    ~StringXMLWriter() override = default;

    HRESULT QueryInterface(const vx::com::Guid&, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT PutChars(const wchar_t* chars, std::uint32_t count) override
    {
        text.append(chars, count);
        return S_OK;
    }
    HRESULT Open(const wchar_t*, std::int32_t) override { return S_OK; }
    HRESULT Close() override { return S_OK; }

    std::wstring text;
};

} // namespace vxtest
