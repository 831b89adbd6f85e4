#pragma once

#include "globalinclude/errortext.h"
#include "platform/errorinfo.h"

#include <string>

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

} // namespace vxtest
