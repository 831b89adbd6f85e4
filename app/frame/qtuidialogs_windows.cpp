/*
 * Shows the modal dialog over the open windows; nothing is returned.
 */
#include "app/frame/qtuidialogs.h"

#include "app/frame/windowsdialog.h"

void QtUiDialogs::RunWindowsDialog(IOpenWindows& windows, QWidget* parent)
{
    WindowsDialog dialog(windows, parent);
    dialog.exec();
}
