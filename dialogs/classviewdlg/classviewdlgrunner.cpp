/*
 * Resolves the handles in the request, runs the class view dialog modally on what they name, and
 * turns its outcome into a result; an early exit gives an empty one.
 */
#include "dialogs/classviewdlg/classviewdlgrunner.h"

#include "classstore/vxclassstore.h"
#include "dialogs/classviewdlg/classviewdlg.h"
#include "shell/librarydocument.h"
#include "viewsunits/csclassview.h"

ItemDialogResult RunClassViewDialog(LibraryDocument* document, IUiDialogs& dialogs, const ItemDialogRequest& request)
{
    if (document == nullptr) return {};
    CVXClassStore& store = document->GetClassStore();
    CCSClassView* view = nullptr;
    if (!request.item.IsNull()) {
        CCSBase* item = store.Resolve(request.item).item;
        // The type is checked before the cast below, so a handle that names another kind of item
        // ends here.
        if (item == nullptr || item->GetType() != ItemClassView) return {};
        view = static_cast<CCSClassView*>(item);
    }
    COMVXClassLibrary* library = request.library.IsNull() ? nullptr : store.Resolve(request.library).library;
    CClassViewDlg dialog(store, view, library, dialogs, request.parent);
    if (dialog.exec() != QDialog::Accepted) return {};
    ItemDialogResult result{.accepted = true, .created = {}};
    if (view == nullptr && dialog.View() != nullptr) result.created = store.HandleOf(*dialog.View());
    return result;
}
