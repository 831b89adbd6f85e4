/*
 * Writes the modified libraries after settling the questions with the user. One test picks the
 * libraries for both question lists and for the writing loop, so the user is asked only about
 * files that are due to be written. No library is written until the questions are answered and the
 * read-only files are made writable; from then on a failing library does not stop the rest, and
 * the document's modified flag follows the overall result.
 */
#include "shell/librarydocument.h"

#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxcomexception.h"
#include "globalinclude/waitcursor.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/format.h"

#include <string>

bool LibraryDocument::IsToBeWritten(const COMVXClassLibrary& library)
{
    return !library.Compiled && library.IsModified();
}

std::vector<COMVXClassLibrary*> LibraryDocument::ReadOnlyLibrariesToWrite() const
{
    std::vector<COMVXClassLibrary*> readOnly;
    for (COMVXClassLibrary* library : store_.GetPrecedenceList()) {
        if (IsToBeWritten(*library) && library->IsFileReadOnly()) readOnly.push_back(library);
    }
    return readOnly;
}

std::vector<COMVXClassLibrary*> LibraryDocument::ChangedLibrariesToWrite() const
{
    std::vector<COMVXClassLibrary*> changed;
    for (COMVXClassLibrary* library : store_.GetPrecedenceList()) {
        if (IsToBeWritten(*library) && library->IsFileChangedOnDisk()) changed.push_back(library);
    }
    return changed;
}

bool LibraryDocument::Save()
{
    CWaitCursor wait;
    const std::vector<COMVXClassLibrary*> changed = ChangedLibrariesToWrite();
    if (!changed.empty() && !ConfirmOverwriteChangedFiles(changed)) return false;
    // Collected after the first question was answered, so a file made writable in the meantime is
    // not listed.
    const std::vector<COMVXClassLibrary*> readOnly = ReadOnlyLibrariesToWrite();
    if (!readOnly.empty() && !ConfirmReadOnlyFiles(readOnly)) return false;
    if (!MakeFilesWritable(readOnly)) return false;
    const bool written = WriteModifiedLibraries();
    // The flag is set on failure too: if the first of two libraries is written and the second
    // fails, clearing the first one's mark can clear the document's flag through the store, and
    // this puts it back.
    SetModifiedFlag(!written);
    return written;
}

bool LibraryDocument::ConfirmReadOnlyFiles(const std::vector<COMVXClassLibrary*>& readOnly)
{
    std::wstring text = L"The following library files have been modified but are not writeable\n";
    for (const COMVXClassLibrary* library : readOnly) text += vx::Format(L"  %ls\n", library->GetPath());
    text += L"\nDo you want to continue saving and overwrite these files";
    const PromptMessage question{text, {}, PromptIcon::Warning, PromptButtons::YesNo};
    return UserPromptRegistry::Current().Ask(question) == PromptAnswer::Yes;
}

bool LibraryDocument::ConfirmOverwriteChangedFiles(const std::vector<COMVXClassLibrary*>& changed)
{
    std::wstring text = L"The following library files have been changed on disk since this library read or last "
                        L"saved them\n";
    for (const COMVXClassLibrary* library : changed) text += vx::Format(L"  %ls\n", library->GetPath());
    text += L"\nOverwrite them? The changes made to them elsewhere will be lost";
    const PromptMessage question{text, {}, PromptIcon::Warning, PromptButtons::OverwriteCancel};
    return UserPromptRegistry::Current().Ask(question) == PromptAnswer::Overwrite;
}

bool LibraryDocument::MakeFilesWritable(const std::vector<COMVXClassLibrary*>& readOnly)
{
    for (COMVXClassLibrary* library : readOnly) {
        while (library->IsFileReadOnly()) {
            // A result of 0 is not enough, the file is looked at again. After Retry the loop
            // condition also ends the wait when the user has cleared the read-only state by hand.
            if (library->MakeWritable() == 0 && !library->IsFileReadOnly()) break;
            const std::wstring text = vx::Format(L"Unable to make the file %ls writeable", library->GetPath());
            const PromptMessage question{text, {}, PromptIcon::Warning, PromptButtons::RetryCancel};
            // Giving up on one file ends the whole save before any library is written; files
            // already made writable stay so.
            if (UserPromptRegistry::Current().Ask(question) != PromptAnswer::Retry) return false;
        }
    }
    return true;
}

// A failed write is shown and the others still go out, so that as much as can
// be saved is; the caller then keeps the document modified.
bool LibraryDocument::WriteModifiedLibraries()
{
    bool allWritten = true;
    for (COMVXClassLibrary* library : store_.GetPrecedenceList()) {
        if (!IsToBeWritten(*library)) continue;
        const HRESULT saved = library->Save(*writer_);
        if (Succeeded(saved)) {
            // A library that failed keeps its mark, so the next save picks up just the failures
            // and whatever was modified since.
            library->SetModified(false);
        } else {
            ShowThreadError(saved);
            allWritten = false;
        }
    }
    return allWritten;
}
