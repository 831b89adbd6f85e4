/*
 * Turns the request's item handle into a live class view attribute and runs its modal dialog,
 * reporting back only whether the user accepted.
 */
#include "dialogs/viewattdlg/classviewattdlgrunner.h"

#include "classstore/vxclassstore.h"
#include "dialogs/viewattdlg/classviewattdlg.h"
#include "shell/librarydocument.h"
#include "viewsunits/csclassviewattribute.h"

ItemDialogResult RunClassViewAttributeDialog(LibraryDocument* document, IUiDialogs& dialogs,
                                             const ItemDialogRequest& request)
{
    if (document == nullptr || request.item.kind != ItemClassViewAttribute) return {};
    CVXClassStore& store = document->GetClassStore();
    // The kind check above is what makes this cast valid; Resolve can still yield null, which ends
    // the call before a dialog is built.
    auto* attribute = static_cast<CCSClassViewAttribute*>(store.Resolve(request.item).item);
    if (attribute == nullptr) return {};
    CClassViewAttDlg dialog(*attribute, store, dialogs, request.parent);
    return {.accepted = dialog.exec() == QDialog::Accepted, .created = {}};
}
