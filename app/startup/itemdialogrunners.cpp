/*
 * Fills a table in the Qt dialogs object that leads from an item kind to the function running its
 * property dialog. Each entry is a small lambda that fetches the document at the moment the dialog
 * is asked for and passes it, possibly null, with the request to a Run function, whose result it
 * returns. Kinds whose dialogs open nested ones also pass on the dialogs interface.
 */
#include "app/startup/itemdialogrunners.h"

#include "app/frame/qtuidialogs.h"
#include "classstore/csitemtype.h"
#include "dialogs/bindingdlg/bindingdlgrunner.h"
#include "dialogs/classattdlg/classattdlgrunner.h"
#include "dialogs/classdlg/associationdlgrunner.h"
#include "dialogs/classdlg/classdlgrunner.h"
#include "dialogs/classviewdlg/classviewdlgrunner.h"
#include "dialogs/compositedlg/compositeviewattdlgrunner.h"
#include "dialogs/compositedlg/compositeviewdlgrunner.h"
#include "dialogs/enumerationdlg/enumerationdlgrunner.h"
#include "dialogs/librarydlgrunner.h"
#include "dialogs/quantitytypedlg/quantitytypedlgrunner.h"
#include "dialogs/unitsetdlg/unitsetdlgrunner.h"
#include "dialogs/viewattdlg/classviewattdlgrunner.h"

// Each lambda keeps its own copy of document, so the function may go out of scope after this call.
// dialogs is captured by reference and must live as long as the runners can be called, as must
// whatever the document function itself refers to.
void InstallItemDialogRunners(QtUiDialogs& runners, IUiDialogs& dialogs, std::function<LibraryDocument*()> document)
{
    // Key 0 leads to the dialog of the library itself, which takes no dialogs interface.
    runners.SetItemDialogRunner(0, [document](const ItemDialogRequest& request) {
        return RunLibraryDialog(document(), request);
    });
    runners.SetItemDialogRunner(ItemClass, [document, &dialogs](const ItemDialogRequest& request) {
        return RunClassDialog(document(), dialogs, request);
    });
    runners.SetItemDialogRunner(ItemAttribute, [document, &dialogs](const ItemDialogRequest& request) {
        return RunClassAttributeDialog(document(), dialogs, request);
    });
    runners.SetItemDialogRunner(ItemAssociation, [document, &dialogs](const ItemDialogRequest& request) {
        return RunAssociationDialog(document(), dialogs, request);
    });
    runners.SetItemDialogRunner(ItemClassView, [document, &dialogs](const ItemDialogRequest& request) {
        return RunClassViewDialog(document(), dialogs, request);
    });
    runners.SetItemDialogRunner(ItemClassViewAttribute, [document, &dialogs](const ItemDialogRequest& request) {
        return RunClassViewAttributeDialog(document(), dialogs, request);
    });
    runners.SetItemDialogRunner(ItemCompositeView, [document, &dialogs](const ItemDialogRequest& request) {
        return RunCompositeViewDialog(document(), dialogs, request);
    });
    runners.SetItemDialogRunner(ItemCompositeViewAttribute, [document, &dialogs](const ItemDialogRequest& request) {
        return RunCompositeViewAttributeDialog(document(), dialogs, request);
    });
    // The unit set, enumeration and binding runners take no dialogs interface either, so they
    // capture the document function alone.
    runners.SetItemDialogRunner(ItemUnitSet, [document](const ItemDialogRequest& request) {
        return RunUnitSetDialog(document(), request);
    });
    runners.SetItemDialogRunner(ItemEnumeration, [document](const ItemDialogRequest& request) {
        return RunEnumerationDialog(document(), request);
    });
    runners.SetItemDialogRunner(ItemClassViewBinding, [document](const ItemDialogRequest& request) {
        return RunClassViewBindingDialog(document(), request);
    });
    runners.SetItemDialogRunner(ItemQuantityType, [document, &dialogs](const ItemDialogRequest& request) {
        return RunQuantityTypeDialog(document(), dialogs, request);
    });
}
