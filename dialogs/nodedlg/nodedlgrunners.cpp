/*
 * Runs the two node dialogs modally and turns each outcome into an optional answer. The dialogs
 * live on the stack, so the answer is copied out before they are destroyed.
 */
#include "dialogs/nodedlg/nodedlgrunners.h"

#include "classstore/csclass.h"
#include "classstore/csitemtype.h"
#include "classstore/vxclassstore.h"
#include "dialogs/nodedlg/classviewnodedlg.h"
#include "dialogs/nodedlg/expandsubclassdlg.h"
#include "shell/librarydocument.h"

std::optional<ClassViewNodeChoice> RunClassViewNodeDialog(LibraryDocument* document, IUiDialogs& dialogs,
                                                          QWidget* parent)
{
    if (document == nullptr) return std::nullopt;
    CClassViewNodeDlg dialog(document->GetClassStore(), dialogs, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Rules().Choice();
}

std::optional<ItemHandle> ChooseSubclassOf(LibraryDocument* document, const ItemHandle& ofClass, QWidget* parent)
{
    if (document == nullptr) return std::nullopt;
    const CVXClassStore& store = document->GetClassStore();
    CCSBase* item = store.Resolve(ofClass).item;
    // The type test is what makes the downcast below valid; a handle that resolves to nothing, or
    // to another kind of item, ends here without a dialog.
    if (item == nullptr || item->GetType() != ItemClass) return std::nullopt;
    CExpandSubclassDlg dialog(*static_cast<CCSClass*>(item), parent);
    if (dialog.exec() != QDialog::Accepted || dialog.Chosen() == nullptr) return std::nullopt;
    return store.HandleOf(*dialog.Chosen());
}
