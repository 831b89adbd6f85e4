#include "shell/librarydocument.h"

#include "globalinclude/errortext.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/waitcursor.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/errorinfo.h"
#include "platform/filepath.h"
#include "platform/format.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace {

// The description of the error the failed call left on the thread.
std::wstring ThreadErrorDescription()
{
    const vx::com::ComPtr<vx::com::IErrorInfo> info = vx::com::GetErrorInfo();
    if (!info) return {};
    return std::wstring(GetVXErrorDescription(info->GetDescription()).View());
}

constexpr wchar_t kAddIncludeTitle[] = L"Add Existing or New Include";

// A name typed into the chooser may be a slip: a new, empty library is made
// only when the user confirms it. No (and a run without a user) chooses
// nothing.
bool ConfirmNewInclude(const std::wstring& path)
{
    std::error_code failed;
    if (std::filesystem::exists(vx::ToNativePath(path), failed)) return true;
    const std::wstring text = vx::Format(L"The include %ls does not exist yet.\nDo you want to create it?", path);
    const PromptMessage question{text, kAddIncludeTitle, PromptIcon::Question, PromptButtons::YesNo};
    return UserPromptRegistry::Current().Ask(question) == PromptAnswer::Yes;
}

} // namespace

bool LibraryDocument::OnAddInclude()
{
    const std::wstring folder = store_.GetRootLibrary()->GetFolder();
    FileChoice choice;
    choice.title = kAddIncludeTitle;
    choice.filter = L"Class Library Includes (*.vxci);;Class Stores (*.vxcs)";
    choice.defaultSuffix = L"vxci";
    choice.folder = folder;
    choice.mayNotExist = true;
    const std::optional<std::wstring> path = UserPromptRegistry::Current().ChooseFileToOpen(choice);
    if (!path || !ConfirmNewInclude(*path)) return true;

    HRESULT added = S_OK;
    {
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
