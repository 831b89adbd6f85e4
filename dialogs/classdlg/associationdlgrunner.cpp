/*
 * Turns the request's handles into store pointers, runs the dialog modally and returns an empty
 * result if a handle does not resolve or the dialog is not accepted.
 */
#include "dialogs/classdlg/associationdlgrunner.h"

#include "classstore/csassociation.h"
#include "dialogs/classdlg/associationdlg.h"
#include "shell/librarydocument.h"

ItemDialogResult RunAssociationDialog(LibraryDocument* document, IUiDialogs& dialogs, const ItemDialogRequest& request)
{
    if (document == nullptr) return {};
    CVXClassStore& store = document->GetClassStore();
    CCSAssociation* item = nullptr;
    if (!request.item.IsNull()) {
        CCSBase* resolved = store.Resolve(request.item).item;
        if (resolved == nullptr || resolved->GetType() != ItemAssociation) return {};
        item = static_cast<CCSAssociation*>(resolved);
    }
    COMVXClassLibrary* library = request.library.IsNull() ? nullptr : store.Resolve(request.library).library;
    // A named library that does not resolve must stop here, since null would mean the root to the
    // dialog.
    if (!request.library.IsNull() && library == nullptr) return {};
    CAssociationDlg dialog(*document, dialogs, item, library, request.parent);
    if (dialog.exec() != QDialog::Accepted) return {};
    // Tests the local item, because the dialog's own is set once it makes one.
    return {.accepted = true, .created = item == nullptr ? store.HandleOf(*dialog.Item()) : ItemHandle{}};
}
