/*
 * Turns the handles of a request into store objects, runs the class dialog on them and reports the
 * outcome.
 */
#include "dialogs/classdlg/classdlgrunner.h"

#include "classstore/csclass.h"
#include "dialogs/classdlg/classdlg.h"
#include "shell/librarydocument.h"

ItemDialogResult RunClassDialog(LibraryDocument* document, IUiDialogs& dialogs, const ItemDialogRequest& request)
{
    if (document == nullptr) return {};
    CVXClassStore& store = document->GetClassStore();
    CCSClass* item = nullptr;
    if (!request.item.IsNull()) {
        // A handle can outlive its item, and the type must be known before the cast below.
        CCSBase* resolved = store.Resolve(request.item).item;
        if (resolved == nullptr || resolved->GetType() != ItemClass) return {};
        item = static_cast<CCSClass*>(resolved);
    }
    COMVXClassLibrary* library = request.library.IsNull() ? nullptr : store.Resolve(request.library).library;
    // A null handle means the root, but a library that no longer resolves ends the call, so that
    // no class lands in the root by mistake.
    if (!request.library.IsNull() && library == nullptr) return {};
    CClassDlg dialog(store, dialogs, item, library, request.superclass, request.parent);
    if (dialog.exec() != QDialog::Accepted) return {};
    // The local item stays null when the dialog makes a class, so it still tells a new class from
    // an edited one.
    return {.accepted = true, .created = item == nullptr ? store.HandleOf(*dialog.Item()) : ItemHandle{}};
}
