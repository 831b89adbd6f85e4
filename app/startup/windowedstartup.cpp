/*
 * Takes the editor from the display check through the event loop to the exit status. The check
 * comes before the QApplication, because Qt ends the process when it finds no usable platform.
 */
#include "app/startup/windowedstartup.h"

#include "app/settings/applicationidentity.h"
#include "app/headless/batchexitstatus.h"
#include "app/startup/displayplatform.h"
#include "app/startup/editorsession.h"
#include "globalinclude/utf8output.h"

#include <QApplication>

int RunWindowedEditor(int& argc, char** argv, std::wstring_view fileName)
{
    if (!WindowPlatformAvailable()) {
        vx::WriteUtf8(stderr, L"vxbxr: there is no display to show the window on; "
                              L"run \"vxbxr /Compile <library> <class store file>\" for a compile without one\n");
        return ToExitCode(BatchExitStatus::Usage);
    }
    QApplication application(argc, argv);
    SetUpApplicationIdentity();
    // Declared after the application, so the session is destroyed first. Both returns below call
    // ShutDown before that.
    CEditorSession editor(PlatformGivesUserControl());
    if (!fileName.empty() && !editor.OpenCommandLineFile(fileName)) {
        editor.ShutDown();
        return ToExitCode(BatchExitStatus::OpenFailed);
    }
    editor.ShowMainFrame();
    const int status = QApplication::exec();
    editor.ShutDown();
    return status;
}
