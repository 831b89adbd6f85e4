/*
 * Turns a request's handles into store objects, runs the dialog modally on them and reports the
 * outcome; a handle that no longer resolves ends the call with an empty result before a window
 * opens.
 */
#include "dialogs/quantitytypedlg/quantitytypedlgrunner.h"

#include "classstore/vxclassstore.h"
#include "dialogs/quantitytypedlg/quantitytypedlg.h"
#include "dialogs/quantitytypedlg/realedit.h"
#include "shell/librarydocument.h"
#include "viewsunits/csquantitytype.h"

ItemDialogResult RunQuantityTypeDialog(LibraryDocument* document, IUiDialogs& dialogs,
                                       const ItemDialogRequest& request)
{
    if (document == nullptr) return {};
    CVXClassStore& store = document->GetClassStore();
    CCSQuantityType* item = nullptr;
    if (!request.item.IsNull()) {
        CCSBase* resolved = store.Resolve(request.item).item;
        // The type is checked before the cast, which does no check of its own.
        if (resolved == nullptr || resolved->GetType() != ItemQuantityType) return {};
        item = static_cast<CCSQuantityType*>(resolved);
    }
    COMVXClassLibrary* library = request.library.IsNull() ? nullptr : store.Resolve(request.library).library;
    // A null handle is allowed and leaves library null; only a handle that was given and not found
    // stops here.
    if (!request.library.IsNull() && library == nullptr) return {};
    CQuantityTypeDlg dialog(store, dialogs, item, library, request.baseQuantityType, SystemDecimalSeparator(),
                            request.parent);
    if (dialog.exec() != QDialog::Accepted) return {};
    // Read after exec, because for a new type the rules have no item until OK has made one.
    const CCSQuantityType* made = dialog.Rules().Item();
    return {.accepted = true, .created = item == nullptr && made != nullptr ? store.HandleOf(*made) : ItemHandle{}};
}
