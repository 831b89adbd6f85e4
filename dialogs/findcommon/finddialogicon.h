#pragma once

#include <QIcon>

class QDialog;

// The small icon the find dialogs share: the Find command's magnifying glass.
QIcon FindDialogIcon();
// What every find dialog's frame has: that icon and a sizing grip in the
// lower right corner.
void SetUpFindDialogFrame(QDialog& dialog);
