#include "app/frame/mainframe.h"

#include "app/frame/basicmenus.h"
#include "app/frame/toolbarcustomizer.h"
#include "shell/iuidialogs.h"

#include <QMenuBar>

// The shortened menus and the customised toolbars, over the menus and bars
// the window made.

void CMainFrame::CreateCustomization()
{
    basicMenus_ = new BasicMenus(*GetMenuBar(), router_, this);
    basicMenus_->KeepWhole(*toolbarsMenu_, Cmd::ToolbarsPlaceholder);
    customization_ =
        new FrameCustomization(router_, *this, {standardToolBar_, attributesToolBar_}, *basicMenus_, this);
}

void CMainFrame::SetCustomizationSettings(QSettings& settings)
{
    customization_->UseSettings(settings);
}

void CMainFrame::ShowCustomizeDialog()
{
    if (dialogs_ != nullptr) dialogs_->ShowCustomizeDialog(*customization_, this);
}
