/*
 * Resolves a request's handles in the document's store, runs the enumeration dialog modally on
 * them and turns its outcome into a result.
 */
#include "dialogs/enumerationdlg/enumerationdlgrunner.h"

#include "dialogs/enumerationdlg/enumerationdlg.h"
#include "shell/librarydocument.h"
#include "viewsunits/csenumeration.h"

ItemDialogResult RunEnumerationDialog(LibraryDocument* document, const ItemDialogRequest& request)
{
    if (document == nullptr) return {};
    CVXClassStore& store = document->GetClassStore();
    CCSEnumeration* item = nullptr;
    if (!request.item.IsNull()) {
        CCSBase* resolved = store.Resolve(request.item).item;
        if (resolved == nullptr || resolved->GetType() != ItemEnumeration) return {};
        item = static_cast<CCSEnumeration*>(resolved);
    }
    COMVXClassLibrary* library = request.library.IsNull() ? nullptr : store.Resolve(request.library).library;
    // A library that was named but does not resolve ends the call, so that null below means the
    // root.
    if (!request.library.IsNull() && library == nullptr) return {};
    CEnumerationDlg dialog(store, item, library, request.parent);
    if (dialog.exec() != QDialog::Accepted) return {};
    // A handle is returned just for a new enumeration; an edited one gives an empty handle.
    return {.accepted = true, .created = item == nullptr ? store.HandleOf(*dialog.Item()) : ItemHandle{}};
}
