/*
 * Runs the unit set dialog for a request. The request's handles are resolved against the
 * document's store first; one that no longer fits, like a cancel, gives an empty result.
 */
#include "dialogs/unitsetdlg/unitsetdlgrunner.h"

#include "dialogs/unitsetdlg/unitsetdlg.h"
#include "shell/librarydocument.h"
#include "viewsunits/csunitset.h"

ItemDialogResult RunUnitSetDialog(LibraryDocument* document, const ItemDialogRequest& request)
{
    if (document == nullptr) return {};
    CVXClassStore& store = document->GetClassStore();
    CCSUnitSet* item = nullptr;
    if (!request.item.IsNull()) {
        CCSBase* resolved = store.Resolve(request.item).item;
        // The type test must come before the static_cast, which checks nothing itself.
        if (resolved == nullptr || resolved->GetType() != ItemUnitSet) return {};
        item = static_cast<CCSUnitSet*>(resolved);
    }
    COMVXClassLibrary* library = request.library.IsNull() ? nullptr : store.Resolve(request.library).library;
    // Keeps a library that is gone from being taken for the root, which a null pointer stands for.
    if (!request.library.IsNull() && library == nullptr) return {};
    CUnitSetDlg dialog(store, item, library, request.parent);
    if (dialog.exec() != QDialog::Accepted) return {};
    // item still holds its opening value, so null here means that OK made a new set.
    return {.accepted = true, .created = item == nullptr ? store.HandleOf(*dialog.Rules().Item()) : ItemHandle{}};
}
