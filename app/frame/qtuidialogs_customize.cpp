/*
 * Keeps one modeless Customize dialog: closing deletes it, which clears the QPointer, and until
 * then further calls only bring it forward, ignoring their arguments.
 */
#include "app/frame/qtuidialogs.h"

#include "app/frame/toolbarcustomizedialog.h"

void QtUiDialogs::ShowCustomizeDialog(ToolbarCustomization& customization, QWidget* parent)
{
    if (customize_ == nullptr) {
        customize_ = new ToolbarCustomizeDialog(customization, parent);
        customize_->setAttribute(Qt::WA_DeleteOnClose);
    }
    customize_->show();
    customize_->raise();
    customize_->activateWindow();
}
