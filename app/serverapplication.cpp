/*
 * Keeps the main window's visibility and the server's lifetime in step: showing, hiding and
 * closing the window here are each reported to CServerLifetime. The module's lock count decides
 * whether a close hides the window or ends the server.
 */
#include "app/serverapplication.h"

#include "app/covxbxrapp.h"
#include "app/mainframe.h"
#include "app/serverlifetime.h"
#include "globalinclude/vxbxrmodule.h"

CServerApplication::CServerApplication(CMainFrame& frame, CServerLifetime& lifetime)
    : frame_(frame), lifetime_(lifetime)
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
        } else if (frame_.isMinimized()) {
            // A window hidden while minimised would come back minimised with show().
            frame_.showNormal();
        } else {
            frame_.show();
        }
    }
    // Reported even if the window was already in the wanted state.
    lifetime_.SetWindowShown(show);
}

void CServerApplication::BringMainWindowToFront()
{
    frame_.raise();
    frame_.activateWindow();
}

bool CServerApplication::MayCloseMainWindow()
{
    if (CVXBXRModule::Instance().GetLockCount() > 0) {
        frame_.hide();
        lifetime_.SetWindowShown(false);
        // False tells the caller that the window was only hidden.
        return false;
    }
    lifetime_.End();
    return true;
}
