/*
 * Turns the request's handle into a binding and runs the dialog on it until the user closes it.
 */
#include "dialogs/bindingdlg/bindingdlgrunner.h"

#include "classstore/vxclassstore.h"
#include "dialogs/bindingdlg/bindingdlg.h"
#include "shell/librarydocument.h"
#include "viewsunits/csclassviewbinding.h"

ItemDialogResult RunClassViewBindingDialog(LibraryDocument* document, const ItemDialogRequest& request)
{
    if (document == nullptr) return {};
    CCSClassViewBinding* binding = nullptr;
    if (!request.item.IsNull()) {
        CCSBase* resolved = document->GetClassStore().Resolve(request.item).item;
        // A null handle skips this and opens the dialog empty; a handle that resolves to nothing
        // or to another kind ends here. The kind test is also what makes the cast below valid.
        if (resolved == nullptr || resolved->GetType() != ItemClassViewBinding) return {};
        binding = static_cast<CCSClassViewBinding*>(resolved);
    }
    CClassViewBindingDlg dialog(binding, request.parent);
    return {.accepted = dialog.exec() == QDialog::Accepted, .created = {}};
}
