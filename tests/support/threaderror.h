#pragma once

#include "globalinclude/errortext.h"
#include "platform/errorinfo.h"

#include <string>
#include <string_view>
#include <utility>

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
