#pragma once

#include "shell/icommandtarget.h"

class CMainFrame;
class CVXBXRApp;
class IPrintDialogs;
class IUiDialogs;

// The application's commands, last in the router's order: File New and Open,
// Print Setup, Exit, Preferences, the help contents and About.
class CApplicationCommands final : public ICommandTarget {
public:
    // None is owned; all outlive this.
    CApplicationCommands(CVXBXRApp& application, CMainFrame& frame, IUiDialogs& dialogs, IPrintDialogs& printing);

    bool Handles(Cmd id) const override;
    // Preferences while a library is open; the others always.
    void Update(Cmd id, CommandState& state) const override;
    void Execute(Cmd id) override;

    // After the save prompt (Cancel: nothing) the open document closes; the new
    // library dialog creates a library, which then opens.
    void OnFileNew();
    // "Open Class Library": a library or class store that exists, opened in
    // place of the open document.
    void OnFileOpen();

private:
    CVXBXRApp& application_;
    CMainFrame& frame_;
    IUiDialogs& dialogs_;
    IPrintDialogs& printing_;
};
