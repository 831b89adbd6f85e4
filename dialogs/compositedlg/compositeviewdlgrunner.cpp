/*
 * Turns the request's handles into a view and a library, runs the modal dialog on them, and hands
 * back a handle to a view it made.
 */
#include "dialogs/compositedlg/compositeviewdlgrunner.h"

#include "classstore/vxclassstore.h"
#include "dialogs/compositedlg/compositeviewdlg.h"
#include "shell/librarydocument.h"
#include "viewsunits/cscompositeview.h"

ItemDialogResult RunCompositeViewDialog(LibraryDocument* document, IUiDialogs& dialogs,
                                        const ItemDialogRequest& request)
{
    if (document == nullptr) return {};
    CVXClassStore& store = document->GetClassStore();
    CCSCompositeView* item = nullptr;
    if (!request.item.IsNull()) {
        CCSBase* resolved = store.Resolve(request.item).item;
        if (resolved == nullptr || resolved->GetType() != ItemCompositeView) return {};
        item = static_cast<CCSCompositeView*>(resolved);
    }
    // A null handle means the root, but a handle that no longer resolves must stop here, or the
    // new view would land in the root instead.
    COMVXClassLibrary* library = request.library.IsNull() ? nullptr : store.Resolve(request.library).library;
    if (!request.library.IsNull() && library == nullptr) return {};
    CCompositeViewDlg dialog(store, dialogs, item, library, request.parent);
    if (dialog.exec() != QDialog::Accepted) return {};
    // The local item is still null after a new view was made, which tells the two cases apart.
    return {.accepted = true, .created = item == nullptr ? store.HandleOf(*dialog.Item()) : ItemHandle{}};
}
