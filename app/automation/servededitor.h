#pragma once

#include "app/automation/automationserver.h"
#include "app/automation/protocoldescriptors.h"
#include "app/automation/serverapplication.h"
#include "app/automation/serverlifetime.h"
#include "app/automation/serverlogpane.h"
#include "app/startup/editorsession.h"
#include "globalinclude/automationsession.h"

#include <optional>

// The editor as an automation client drives it: the one main window, with
// its Workspace and Output panes and its commands, over the application's one
// document, which the client's objects open, create and reach as well. The
// window is hidden until the client makes it visible; then the user works in
// it as in the editor, and what either side opens or closes is what the other
// sees. Closing the window (its close button or Exit) follows the server's
// lifetime: the document closes after its save prompt, and the server ends
// unless the client still holds objects, in which case the window only hides.
// Made once the Qt application exists.
class CServedEditor {
public:
    // displayGivesControl: whether a user sees the window once it is shown
    // (false on the offscreen platform).
    explicit CServedEditor(bool displayGivesControl);
    // Gives the log back to the window's session.
    ~CServedEditor();
    CServedEditor(const CServedEditor&) = delete;
    CServedEditor& operator=(const CServedEditor&) = delete;

    // Serves the client on the descriptors, which it owns from now on: the
    // ready line once the event loop runs, with the application's automation
    // object as handle 1. False when that object cannot be made; nothing is
    // served then.
    [[nodiscard]] bool Serve(ProtocolDescriptors descriptors);
    // Shut-down: nothing more is served and whatever the client still holds
    // is released, then the preferences are stored and the document closes
    // without saving.
    void ShutDown();

    CEditorSession& GetEditor() { return editor_; }
    CServerLifetime& GetLifetime() { return lifetime_; }

private:
    void ConnectLifetime();

    // Declared first, destroyed last: the document goes after the server has
    // let go of every object that reaches it.
    CEditorSession editor_;
    CServerLifetime lifetime_;
    CServerApplication application_;
    IAutomationApplication* previousApplication_;
    CServerLogPane log_;
    ILogPaneSink* previousLog_;
    std::optional<AutomationSession> session_;
    std::optional<CAutomationServer> server_;
};
