/*
 * Prepares the application object and then ties it to its main window, one function for each.
 */
#include "app/startup/applicationstartup.h"

#include "app/frame/helptopics.h"
#include "app/frame/mainframe.h"
#include "app/settings/preferencesstorage.h"
#include "shell/qstringwide.h"
#include "app/startup/vxbxrapp.h"

#include <QCoreApplication>

void StartApplicationObject(CVXBXRApp& application)
{
    application.SetHelpFolder(HelpFolder(ToWide(QCoreApplication::applicationFilePath())));
    LoadPreferences(application.GetPreferences());
    application.CreateColumnSets();
}

void ConnectMainFrame(CVXBXRApp& application, CMainFrame& frame)
{
    application.SetOwnerWindow(static_cast<QWidget*>(&frame));
    frame.SetPreferences(application.GetPreferences());
    // The frame gets a function, not a copy, so it reads the folder current at each call.
    frame.SetHelpFolderSource([&application] { return application.GetHelpFolder(); });
    // A direct connection runs the frame's slot before the signal's emission returns.
    QObject::connect(&application, &CVXBXRApp::documentChanged, &frame, &CMainFrame::OnDocumentChanged,
                     Qt::DirectConnection);
}
