/*
 * Writes a settings failure to the log, with the reason taken from the thread's error record;
 * without a record the reason is left empty.
 */
#include "app/settings/settingsfailurelog.h"

#include "globalinclude/errortext.h"
#include "globalinclude/vxbxrmodule.h"
#include "platform/errorinfo.h"

#include <string>

void LogSettingsFailure(const wchar_t* activity)
{
    const vx::com::ComPtr<vx::com::IErrorInfo> info = vx::com::GetErrorInfo();
    const std::wstring reason = info ? std::wstring(GetVXErrorDescription(info->GetDescription()).View()) : L"";
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"%ls: %ls\n", activity, reason);
}
