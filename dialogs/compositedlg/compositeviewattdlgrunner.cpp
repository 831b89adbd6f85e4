/*
 * Resolves the requested handle to an item and runs a modal form on it; OK is reported as
 * accepted, and created stays empty.
 */
#include "dialogs/compositedlg/compositeviewattdlgrunner.h"

#include "classstore/vxclassstore.h"
#include "dialogs/compositedlg/compositeviewattdlg.h"
#include "shell/librarydocument.h"
#include "viewsunits/cscompositeviewattribute.h"

ItemDialogResult RunCompositeViewAttributeDialog(LibraryDocument* document, IUiDialogs& dialogs,
                                                 const ItemDialogRequest& request)
{
    if (document == nullptr) return {};
    CCSBase* item = document->GetClassStore().Resolve(request.item).item;
    // The type test must precede the downcast, since a handle can resolve to another kind of item.
    if (item == nullptr || item->GetType() != ItemCompositeViewAttribute) return {};
    CCompositeViewAttDlg dialog(*static_cast<CCSCompositeViewAttribute*>(item), dialogs, request.parent);
    return {.accepted = dialog.exec() == QDialog::Accepted, .created = {}};
}
