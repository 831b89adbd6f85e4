#pragma once

#include "app/automation/automationapplication.h"

#include <functional>

class CMainFrame;
class CServerLifetime;
class CVXBXRApp;
class CoVXBXRApp;

// The running application as an automation server's objects see it: the main
// window, which a client shows and hides, the application's documents, and the
// link to the application's automation object.
class CServerApplication final : public IAutomationApplication {
public:
    CServerApplication(CMainFrame& frame, CServerLifetime& lifetime, CVXBXRApp& documents);
    // The automation object outlives the application when a client still
    // holds it; it is unlinked here.
    ~CServerApplication();
    CServerApplication(const CServerApplication&) = delete;
    CServerApplication& operator=(const CServerApplication&) = delete;

    // How the window shows the first time it is made visible: where it was
    // when it last closed. None: shown as it is.
    void SetFirstShow(std::function<void()> show) { firstShow_ = std::move(show); }

    bool IsMainWindowVisible() const override;
    void ShowMainWindow(bool show) override;
    void BringMainWindowToFront() override;
    bool UserHasControl() const override;
    CVXBXRApp& GetDocumentServices() override { return documents_; }
    CoVXBXRApp* GetAutomationObject() const override { return automationObject_; }
    void SetAutomationObject(CoVXBXRApp* object) override { automationObject_ = object; }

    // The user closes the main window. A cancelled save prompt keeps it.
    // Otherwise the document closes; while a client holds objects the window
    // only hides and the client keeps its server, else the server ends.
    bool MayCloseMainWindow();

private:
    CMainFrame& frame_;
    CServerLifetime& lifetime_;
    CVXBXRApp& documents_;
    CoVXBXRApp* automationObject_ = nullptr;
    std::function<void()> firstShow_;
};
