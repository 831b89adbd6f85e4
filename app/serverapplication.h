#pragma once

#include "app/automationapplication.h"

class CMainFrame;
class CServerLifetime;
class CoVXBXRApp;

// The running application as an automation server's objects see it: the main
// window, which a client shows and hides, and the link to the application's
// automation object.
class CServerApplication final : public IAutomationApplication {
public:
    CServerApplication(CMainFrame& frame, CServerLifetime& lifetime);
    // The automation object outlives the application when a client still
    // holds it; it is unlinked here.
    ~CServerApplication();
    CServerApplication(const CServerApplication&) = delete;
    CServerApplication& operator=(const CServerApplication&) = delete;

    bool IsMainWindowVisible() const override;
    void ShowMainWindow(bool show) override;
    void BringMainWindowToFront() override;
    CoVXBXRApp* GetAutomationObject() const override { return automationObject_; }
    void SetAutomationObject(CoVXBXRApp* object) override { automationObject_ = object; }

    // The user closes the main window. While a client holds objects the window
    // only hides and the client keeps its server; otherwise the server ends.
    bool MayCloseMainWindow();

private:
    CMainFrame& frame_;
    CServerLifetime& lifetime_;
    CoVXBXRApp* automationObject_ = nullptr;
};
