/*
 * Sends the seeding's messages out: warnings go to the module's log, refusals are wrapped in an
 * access-denied exception and handed to ReportError.
 */
#include "app/workspace/seeding/seedsupport.h"

#include "globalinclude/reporterror.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/hresult.h"

void LogSeedWarning(std::wstring_view text)
{
    CVXBXRModule::Instance().LogText(LogSeverity::Warning, text);
}

void ShowSeedRefusal()
{
    VXComException refusal;
    refusal.SetResult(E_ACCESSDENIED);
    ReportError(refusal, nullptr);
}

void ShowSeedViewLocked(std::wstring_view viewName)
{
    VXComException refusal;
    refusal.SetErrorFormat(E_ACCESSDENIED, kSeedViewLocked, viewName);
    ReportError(refusal, nullptr);
}

void ShowSeedLibraryLocked(const COMVXClassLibrary& library)
{
    VXComException refusal;
    // The arguments must keep the order of the two placeholders in the format: first the library's
    // name, then its path.
    refusal.SetErrorFormat(E_ACCESSDENIED, kSeedLibraryLocked, library.Name, library.GetPath());
    ReportError(refusal, nullptr);
}
