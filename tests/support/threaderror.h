#pragma once

#include "globalinclude/errortext.h"
#include "platform/errorinfo.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vxtest {

// The description of the error that the last failed call left on the thread,
// without its element form; reading it takes the error off the thread.
// "(none)" when there is none.
inline std::wstring ThreadErrorDescription()
{
    const vx::com::ComPtr<vx::com::IErrorInfo> info = vx::com::GetErrorInfo();
    if (!info) return L"(none)";
    return std::wstring(GetVXErrorDescription(info->GetDescription()).View());
}

// The descriptions of every error of the chain that the last failed call left
// on the thread, the newest first; reading them takes the error off the thread.
inline std::vector<std::wstring> ThreadErrorChain()
{
    std::vector<std::wstring> chain;
    const vx::com::ComPtr<vx::com::IErrorInfo> info = vx::com::GetErrorInfo();
    if (!info) return chain;
    const vx::com::Bstr text = info->GetDescription();
    std::wstring_view rest = text.View();
    while (!rest.empty()) {
        const std::size_t end = rest.find(L"\r\n");
        const std::wstring_view element = rest.substr(0, end);
        chain.emplace_back(GetVXErrorDescription(vx::com::Bstr(element)).View());
        rest = end == std::wstring_view::npos ? std::wstring_view() : rest.substr(end + 2);
    }
    return chain;
}

// What a member that names itself answers for a null out pointer.
inline std::wstring InvalidPointerText(std::wstring_view className, std::wstring_view member)
{
    return L"Invalid pointer passed to method " + std::wstring(className) + L"::" + std::wstring(member);
}

// An error info with the description and source given, as a failed call
// leaves one.
inline vx::com::ComPtr<vx::com::IErrorInfo> MakeInfo(const wchar_t* description, const wchar_t* source = nullptr)
{
    vx::com::ErrorInfoFields fields;
    fields.description = description;
    fields.source = source;
    return vx::com::CreateErrorInfo(std::move(fields));
}

} // namespace vxtest
