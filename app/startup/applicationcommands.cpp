/*
 * Carries out the commands that belong to the application rather than to one document. Handles
 * picks them out by id, Update sets the state of the one that depends on an open library, and
 * Execute passes each to a dialog, the frame, the help pages or one of the two OnFile methods.
 * Both of those end in the application's OpenDocumentFile, whose result is dropped here.
 */
#include "app/startup/applicationcommands.h"

#include "app/frame/aboutbox.h"
#include "app/frame/helppages.h"
#include "app/frame/mainframe.h"
#include "app/settings/preferencesdlg.h"
#include "app/startup/vxbxrapp.h"
#include "shell/iprintdialogs.h"
#include "shell/iuidialogs.h"
#include "globalinclude/userpromptregistry.h"

#include <optional>
#include <string>

CApplicationCommands::CApplicationCommands(CVXBXRApp& application, CMainFrame& frame, IUiDialogs& dialogs,
                                           IPrintDialogs& printing)
    : application_(application), frame_(frame), dialogs_(dialogs), printing_(printing)
{
}

bool CApplicationCommands::Handles(Cmd id) const
{
    switch (id) {
    case Cmd::New:
    case Cmd::Open:
    case Cmd::PrintSetup:
    case Cmd::Exit:
    case Cmd::Preferences:
    case Cmd::HelpFinder:
    case Cmd::About: return true;
    default: return false;
    }
}

void CApplicationCommands::Update(Cmd id, CommandState& state) const
{
    // For any other id the state is left as the caller set it.
    if (id == Cmd::Preferences) state.enabled = application_.GetLibraryDocument() != nullptr;
}

void CApplicationCommands::Execute(Cmd id)
{
    switch (id) {
    case Cmd::New: OnFileNew(); return;
    case Cmd::Open: OnFileOpen(); return;
    case Cmd::PrintSetup: printing_.EditPageSetup(&frame_); return;
    case Cmd::Exit: frame_.close(); return;
    case Cmd::Preferences: {
        // Execute does not rely on Update having been asked first, so it tests for the library
        // again.
        if (application_.GetLibraryDocument() == nullptr) return;
        CPreferencesDlg dialog(application_.GetPreferences(), &frame_, &frame_);
        dialog.exec();
        return;
    }
    case Cmd::HelpFinder:
        (void)OpenHelpTopic(application_.GetHelpFolder(), kContentsTopic, L"CVXBXRApp::OnHelpFinder", &frame_);
        return;
    case Cmd::About: ShowAboutBox(&frame_); return;
    default: return;
    }
}

void CApplicationCommands::OnFileNew()
{
    // The old document is closed before the dialog runs, so cancelling the dialog leaves no
    // library open.
    if (!application_.SaveModified()) return;
    application_.CloseDocument();
    const std::optional<std::wstring> created = dialogs_.RunNewLibraryDialog(&frame_);
    // A library that does not open has told why.
    if (created) (void)application_.OpenDocumentFile(*created);
}

void CApplicationCommands::OnFileOpen()
{
    FileChoice choice;
    choice.title = L"Open Class Library";
    choice.filter = L"Class Libraries (*.vxcl);;Class Stores (*.vxcs)";
    choice.defaultSuffix = L"vxcl";
    const std::optional<std::wstring> path = UserPromptRegistry::Current().ChooseFileToOpen(choice);
    // Without a chosen path nothing here touches the open document.
    if (path) (void)application_.OpenDocumentFile(*path);
}
