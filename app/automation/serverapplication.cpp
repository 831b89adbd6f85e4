/*
 * Carries out what clients and the user ask of the main window, and reports each change to the
 * lifetime object, which decides who has control. Showing and hiding come from the client, closing
 * from the user.
 */
#include "app/automation/serverapplication.h"

#include "app/automation/covxbxrapp.h"
#include "app/frame/mainframe.h"
#include "app/automation/serverlifetime.h"
#include "app/startup/vxbxrapp.h"
#include "globalinclude/vxbxrmodule.h"

#include <utility>

CServerApplication::CServerApplication(CMainFrame& frame, CServerLifetime& lifetime, CVXBXRApp& documents)
    : frame_(frame), lifetime_(lifetime), documents_(documents)
{
}

CServerApplication::~CServerApplication()
{
    if (automationObject_ != nullptr) automationObject_->Unlink();
}

bool CServerApplication::IsMainWindowVisible() const { return frame_.isVisible(); }

void CServerApplication::ShowMainWindow(bool show)
{
    if (show != frame_.isVisible()) {
        if (!show) {
            frame_.hide();
        } else if (firstShow_) {
            // Emptied before it is called, so the first-show action runs once even if it leads
            // back here.
            std::exchange(firstShow_, nullptr)();
        } else if (frame_.isMinimized()) {
            frame_.showNormal();
        } else {
            frame_.show();
        }
    }
    lifetime_.SetWindowShown(show);
}

void CServerApplication::BringMainWindowToFront()
{
    frame_.raise();
    frame_.activateWindow();
}

bool CServerApplication::UserHasControl() const { return lifetime_.UserHasControl(); }

bool CServerApplication::MayCloseMainWindow()
{
    if (!documents_.SaveModified()) return false;
    // The client's document objects answer that they are closed from now on.
    if (documents_.GetLibraryDocument() != nullptr) documents_.CloseDocument();
    if (CVXBXRModule::Instance().GetLockCount() > 0) {
        frame_.hide();
        // This path hides the frame directly, so the lifetime must be told here. Otherwise the
        // user would still count as having control, and CheckLock would not end the server when
        // the client lets go.
        lifetime_.SetWindowShown(false);
        return false;
    }
    lifetime_.End();
    return true;
}
