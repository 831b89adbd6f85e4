/*
 * Lets the user pick an include or class store and adds it to the document's store. Success
 * refreshes the views; failure shows the error text the call left on the thread.
 */
#include "app/librarydocument.h"

#include "globalinclude/errortext.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/waitcursor.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/errorinfo.h"

#include <optional>
#include <string>

namespace {

// The description of the error the failed call left on the thread.
std::wstring ThreadErrorDescription()
{
    const vx::com::ComPtr<vx::com::IErrorInfo> info = vx::com::GetErrorInfo();
    // Without an error object the text is empty, and the warning then appears without a
    // description.
    if (!info) return {};
    return std::wstring(GetVXErrorDescription(info->GetDescription()).View());
}

} // namespace

bool LibraryDocument::OnAddInclude()
{
    const std::wstring folder = store_.GetRootLibrary()->GetFolder();
    FileChoice choice;
    choice.title = L"Add Existing or New Include";
    choice.filter = L"Class Library Includes (*.vxci);;Class Stores (*.vxcs)";
    choice.defaultSuffix = L"vxci";
    choice.folder = folder;
    // A name with no file behind it is accepted, since the command also creates includes.
    choice.mayNotExist = true;
    const std::optional<std::wstring> path = UserPromptRegistry::Current().ChooseFileToOpen(choice);
    // Cancelling is not a failure, so it returns true with nothing changed.
    if (!path) return true;

    HRESULT added = S_OK;
    {
        // The inner block ends the wait cursor before a warning can open.
        CWaitCursor wait;
        added = store_.AddInclude(*path);
    }
    if (Succeeded(added)) {
        UpdateAllViews();
        return true;
    }
    const std::wstring description = ThreadErrorDescription();
    UserPromptRegistry::Current().Ask({description, {}, PromptIcon::Warning, PromptButtons::Ok});
    return false;
}
