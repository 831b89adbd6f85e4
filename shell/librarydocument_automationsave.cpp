/*
 * Saves the modified libraries for a caller that cannot be asked anything. Both obstacles,
 * read-only files and files changed on disk, are looked for across all the libraries before the
 * first write, so a refusal leaves the files as they were. A write that fails ends the loop:
 * libraries written before it stay written, later ones are not tried.
 */
#include "shell/librarydocument.h"

#include "globalinclude/vxcomexception.h"
#include "objectmodel/omvxclasslibrary.h"

#include <vector>

HRESULT LibraryDocument::SaveWithoutQuestions()
{
    VXComException record;
    return RunMethod(record, [&] {
        if (!ReadOnlyLibrariesToWrite().empty()) {
            ThrowVXComException(record, E_FAIL,
                                L"One of the modified libraries is read only so the changes cannot be saved");
        }
        const std::vector<COMVXClassLibrary*> changed = ChangedLibrariesToWrite();
        if (!changed.empty()) {
            ThrowVXComException(record, E_FAIL,
                                L"The file %ls has been changed on disk since this library read or last saved it, so "
                                L"the changes cannot be saved without losing that change",
                                changed.front()->GetPath());
        }
        for (COMVXClassLibrary* library : store_.GetPrecedenceList()) {
            if (!IsToBeWritten(*library)) continue;
            record.SetResult(library->Save(*writer_));
            if (Failed(record.hr)) {
                // A library written before cleared the document's flag through the store.
                SetModifiedFlag(true);
                Rethrow(record);
            }
            // Cleared only after its own write succeeded, so a repeated call writes just the
            // libraries still modified.
            library->SetModified(false);
        }
        SetModifiedFlag(false);
    });
}
