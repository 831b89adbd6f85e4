/*
 * Ties the application object, its main frame and the user control shell into one session: the
 * constructor starts and connects them, a command line file may then be opened, and shutting down
 * saves the preferences before the document closes.
 */
#include "app/editorsession.h"

#include "app/applicationstartup.h"
#include "app/preferences.h"
#include "globalinclude/userpromptregistry.h"
#include "platform/format.h"

#include <string>

CEditorSession::CEditorSession(bool userHasControl) : shell_(&frame_)
{
    StartApplicationObject(application_);
    ConnectMainFrame(application_, frame_);
    shell_.OnUserControlChanged(userHasControl);
    // Closing the window closes the document: its save prompt may keep both.
    frame_.SetCloseHandler([this] { return application_.SaveModified(); });
}

bool CEditorSession::OpenCommandLineFile(std::wstring_view path)
{
    if (application_.OpenDocumentFile(path) != nullptr) return true;
    const std::wstring text = vx::Format(L"Unable to open document %ls", path);
    // The registry gives a message box under user control, else whatever prompt was installed
    // before.
    UserPromptRegistry::Current().Ask({text, {}, PromptIcon::Warning, PromptButtons::Ok});
    return false;
}

void CEditorSession::ShutDown()
{
    SavePreferences(application_.GetPreferences());
    application_.FreeColumnSets();
    application_.CloseDocument();
}
