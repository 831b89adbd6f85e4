/*
 * Helpers shared by the migration handlers for writing route counts, reading a class name and
 * reporting trouble. The reporting ones differ in what they do to the import: ShowMigrationError
 * hands back a failure to return, AcceptBuiltName logs and leaves the skipping to its caller, and
 * ShowServiceError returns nothing, so its caller carries on.
 */
#include "import/vxclassviewmigrationcontext.h"

#include "classstore/itemnamerules.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"
#include "objectmodel/omcompositeview.h"
#include "viewsunits/cscompositeview.h"

void MigrationRouteCounters::Log() const
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    // Only the last text ends the line, so the three calls together read like "5 Routes Queried, 3
    // Routes Found, 1 Routes Translated".
    module.LogMessage(LogSeverity::Progress, L"%ld Routes Queried, ", queried);
    module.LogMessage(LogSeverity::Progress, L"%ld Routes Found, ", found);
    module.LogMessage(LogSeverity::Progress, L"%ld Routes Translated\n", translated);
}

std::wstring CompositeClassName(const CCSCompositeView& view)
{
    const COMCompositeView* primary = view.GetPrimaryDefinition();
    return primary != nullptr ? std::wstring(primary->ClassName.view()) : std::wstring();
}

HRESULT ShowMigrationError(std::wstring_view message)
{
    PromptMessage box;
    box.text = message;
    box.caption = L"Error detected";
    box.icon = PromptIcon::Warning;
    box.buttons = PromptButtons::Ok;
    (void)UserPromptRegistry::Current().Ask(box);  // only OK can come back
    return E_ABORT;
}

bool AcceptBuiltName(const std::wstring& name)
{
    std::wstring reason;
    if (ValidateItemName(name.c_str(), reason)) return true;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, L"    The name %ls is not valid; the element was skipped\n",
                                        name);
    return false;
}

void ShowServiceError(HRESULT result, WindowHandle owner)
{
    // ReportError takes a record, so the bare result is wrapped in one first.
    VXComException record;
    record.SetResult(result);
    ReportError(record, owner);
}
