#pragma once

#include "app/frame/contexthelp.h"
#include "app/frame/itemviewwindows.h"
#include "app/frame/mainframe.h"
#include "app/settings/mainwindowlayout.h"
#include "app/frame/qtprintdialogs.h"
#include "app/frame/qtuidialogs.h"
#include "app/automation/usercontrolshell.h"
#include "app/startup/applicationcommands.h"
#include "app/startup/documentcommands.h"
#include "app/startup/vxbxrapp.h"
#include "forms/itemform/formfactory.h"
#include "shell/useractionerrorreset.h"

#include <optional>
#include <string_view>

class COutputBar;
class CWorkspaceBar;
class ILogPaneSink;

// The editor between start-up and shut-down: the application object with its
// preferences and help folder, and the main window that owns every message and
// shows the open library. The user has control all along where the platform
// shows the window to one: questions and errors are then message boxes;
// elsewhere (offscreen) they take their unattended answers, as nobody could
// close a box. Made once the Qt application exists. The window's dialogs are
// the Qt ones unless others are given, which must outlive the session.
class CEditorSession {
public:
    explicit CEditorSession(bool userHasControl, IUiDialogs* dialogs = nullptr);
    // Gives the log back to the sink it had before.
    ~CEditorSession();
    CEditorSession(const CEditorSession&) = delete;
    CEditorSession& operator=(const CEditorSession&) = delete;

    // Opens the library named on the command line. When it does not open, the
    // user is told "Unable to open document <path>" after the load's own
    // errors, and false is returned: start-up ends there.
    [[nodiscard]] bool OpenCommandLineFile(std::wstring_view path);
    // Shows the main window where it last was, with its bars and panes, or
    // at its first-start place.
    void ShowMainFrame();
    // Shut-down: the preferences and the panes' pins are stored, and the main
    // window's place and layout, as it closed, when it was shown; the column
    // layouts are freed, then the document is closed.
    void ShutDown();

    CVXBXRApp& GetApplication() { return application_; }
    CApplicationCommands& GetApplicationCommands() { return applicationCommands_; }
    CMainFrame& GetMainFrame() { return frame_; }
    COutputBar& GetOutputBar() { return *outputBar_; }
    CWorkspaceBar& GetWorkspaceBar() { return *workspaceBar_; }
    ItemViewWindows& GetItemViewWindows() { return itemViews_; }
    // Who answers questions and shows errors; an automation server hands it
    // to the user while he has control of the window.
    CUserControlShell& GetUserControlShell() { return shell_; }

private:
    void WirePanes();
    void WireCommands();
    // What a form made now works with; nothing without a document.
    std::optional<FormContext> CurrentFormContext();

    // The frame goes last: the document's messages name it as their owner,
    // and its Output dock owns the Output pane.
    CMainFrame frame_;
    CVXBXRApp application_;
    CUserControlShell shell_;
    QtUiDialogs uiDialogs_;
    IUiDialogs& dialogs_;
    QtPrintDialogs printDialogs_;
    // Makes the item forms over the document open at the time.
    CFormFactory formFactory_;
    ItemViewWindows itemViews_;
    // F1 in every window of the session.
    ContextHelpKey contextHelp_;
    // Each of the user's actions starts with no error left over from another.
    UserActionErrorReset errorReset_;
    CDocumentCommands documentCommands_;
    CApplicationCommands applicationCommands_;
    COutputBar* outputBar_ = nullptr;
    CWorkspaceBar* workspaceBar_ = nullptr;
    ILogPaneSink* previousLogPane_ = nullptr;
    bool frameShown_ = false;
    // The main window's layout as it was when it closed.
    std::optional<MainWindowLayout> closedLayout_;
};
