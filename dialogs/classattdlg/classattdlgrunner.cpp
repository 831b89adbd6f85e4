/*
 * Runs the class attribute dialog modally on the attribute that a request names and reports
 * whether it was accepted.
 */
#include "dialogs/classattdlg/classattdlgrunner.h"

#include "classstore/csclassattribute.h"
#include "dialogs/classattdlg/classattdlg.h"
#include "shell/librarydocument.h"

ItemDialogResult RunClassAttributeDialog(LibraryDocument* document, IUiDialogs& dialogs,
                                         const ItemDialogRequest& request)
{
    if (document == nullptr) return {};
    CCSBase* item = document->GetClassStore().Resolve(request.item).item;
    // This check makes the cast below valid; another item type yields the default result.
    if (item == nullptr || item->GetType() != ItemAttribute) return {};
    CClassAttDlg dialog(*static_cast<CCSClassAttribute*>(item), dialogs, request.parent);
    return {.accepted = dialog.exec() == QDialog::Accepted, .created = {}};
}
