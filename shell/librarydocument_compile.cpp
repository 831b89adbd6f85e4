/*
 * Compiles the working store into a class store file, either directly for a caller that has the
 * path or step by step with the user. The interactive route chooses a file, confirms the target,
 * offers an error check, compiles and then offers to save; declining or failing at a step before
 * the compile ends it there. Both routes end in the same compile function, which refuses a target
 * that is one of the store's own libraries.
 */
#include "shell/librarydocument.h"

#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxcomexception.h"
#include "globalinclude/waitcursor.h"
#include "platform/readonly.h"

#include <optional>
#include <string>

namespace {

constexpr std::wstring_view kLibrarySuffix = L".vxcl";

PromptAnswer Tell(std::wstring_view text, std::wstring_view caption, PromptIcon icon,
                  PromptButtons buttons = PromptButtons::Ok)
{
    return UserPromptRegistry::Current().Ask({text, caption, icon, buttons});
}

} // namespace

// Only the exact lower-case suffix is replaced; any other spelling is proposed
// as it is, and the compile then refuses it as one of the store's libraries.
std::wstring LibraryDocument::ProposeClassStoreName(std::wstring_view documentPath)
{
    std::wstring name(documentPath);
    if (name.size() >= kLibrarySuffix.size() && name.ends_with(kLibrarySuffix)) {
        // For Plant.vxcl, 10 characters long, the 5 characters from index 5 are replaced, which
        // gives Plant.vxcs.
        name.replace(name.size() - kLibrarySuffix.size(), kLibrarySuffix.size(), L".vxcs");
    }
    return name;
}

// A class store written over one of its own libraries would destroy a source
// it is made from.
HRESULT LibraryDocument::RefuseLibraryOfStore(std::wstring_view path) const
{
    if (!store_.IsLibraryOfStore(path)) return S_OK;
    VXComException record;
    record.SetErrorFormat(E_INVALIDARG, L"The class store file %ls is one of the libraries it is compiled from", path);
    return record.GetResult();
}

HRESULT LibraryDocument::CompileInto(std::wstring_view path)
{
    const HRESULT refused = RefuseLibraryOfStore(path);
    if (Failed(refused)) return refused;
    // The compile takes a null-terminated string, which a view need not be, so the path is copied
    // first.
    const std::wstring target(path);
    return store_.CompileXML(target.c_str());
}

void LibraryDocument::OnCompileClassStore()
{
    const std::wstring proposed = ProposeClassStoreName(path_);
    FileChoice choice;
    choice.filter = L"Tolvik Ferrano Class Store Files (*.vxcs)";
    choice.defaultSuffix = L"vxcs";
    choice.fileName = proposed;
    const std::optional<std::wstring> target = UserPromptRegistry::Current().ChooseFileToSave(choice);
    // The order counts: the error check is offered only once a usable target is settled.
    if (!target || !ConfirmCompileTarget(*target) || !CheckIfAsked()) return;

    HRESULT compiled = S_OK;
    {
        // The inner block ends the wait cursor before a result message appears.
        CWaitCursor wait;
        compiled = CompileInto(*target);
    }
    if (Failed(compiled)) {
        ShowThreadError(compiled);
        return;
    }
    Tell(L"Class store successfully written", L"Class store complete", PromptIcon::Information);
    // Reached only after a successful compile; No and Cancel alike leave the document modified.
    if (!IsModified()) return;
    const PromptAnswer save =
        Tell(L"Do you want to save the libraries?", L"Save changes?", PromptIcon::Question, PromptButtons::YesNoCancel);
    if (save == PromptAnswer::Yes) {
        (void)Save();  // a failed write was shown by the save, and the document stays modified
    }
}

bool LibraryDocument::ConfirmCompileTarget(std::wstring_view target)
{
    // Tested here as well as in CompileInto, so that the user hears of it before being asked about
    // the error check.
    const HRESULT refused = RefuseLibraryOfStore(target);
    if (Failed(refused)) {
        ShowThreadError(refused);
        return false;
    }
    if (!vx::IsFileReadOnly(target)) return true;
    Tell(L"The File selected is Read-Only. Please make the file Read-Write and try again.", L"Read Only File",
         PromptIcon::Warning);
    return false;
}

bool LibraryDocument::CheckIfAsked()
{
    const PromptAnswer answer = Tell(L"Do you want to check the libraries for errors before compiling the class store?",
                                     L"Check for Errors?", PromptIcon::Question, PromptButtons::YesNoCancel);
    if (answer == PromptAnswer::Cancel) return false;
    // No compiles unchecked, and Yes compiles only when the check returns true; the message below
    // is for a failed check alone, while Cancel ends silently.
    if (answer != PromptAnswer::Yes || checkBeforeCompile_(store_)) return true;
    Tell(L"There were errors detected so the class store has not been created", L"Errors detected",
         PromptIcon::Warning);
    return false;
}
