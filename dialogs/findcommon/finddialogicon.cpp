/*
 * Gives find dialogs a common frame: the Find command's icon and a size grip.
 */
#include "dialogs/findcommon/finddialogicon.h"

#include "shell/commandicons.h"

#include <QDialog>

QIcon FindDialogIcon() { return OwnCommandIcon(Cmd::Find); }

void SetUpFindDialogFrame(QDialog& dialog)
{
    dialog.setWindowIcon(FindDialogIcon());
    dialog.setSizeGripEnabled(true);
}
