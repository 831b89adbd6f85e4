/*
 * Saves the modified libraries for a caller that cannot be asked anything, reporting failure
 * through the returned result. One pass looks for read-only files before a second writes.
 */
#include "app/librarydocument.h"

#include "globalinclude/vxcomexception.h"
#include "objectmodel/omvxclasslibrary.h"

namespace {

bool IsToBeWritten(const COMVXClassLibrary& library) { return !library.Compiled && library.IsModified(); }

} // namespace

HRESULT LibraryDocument::SaveWithoutQuestions()
{
    VXComException record;
    return RunMethod(record, [&] {
        const std::vector<COMVXClassLibrary*>& libraries = store_.GetPrecedenceList();
        // Checking all libraries first means a read-only one stops the save before any file is
        // written.
        for (const COMVXClassLibrary* library : libraries) {
            if (IsToBeWritten(*library) && library->IsFileReadOnly()) {
                ThrowVXComException(record, E_FAIL,
                                    L"One of the modified libraries is read only so the changes cannot be saved");
            }
        }
        for (COMVXClassLibrary* library : libraries) {
            if (!IsToBeWritten(*library)) continue;
            // If the second of two libraries fails, the first stays saved and unmodified, while
            // the second keeps its modified flag.
            record.SetResult(library->Save(*writer_));
            if (Failed(record.hr)) {
                // A library written before cleared the document's flag through the store.
                SetModifiedFlag(true);
                Rethrow(record);
            }
            library->SetModified(false);
        }
        SetModifiedFlag(false);
    });
}
