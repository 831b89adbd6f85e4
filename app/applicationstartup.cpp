/*
 * Prepares the application object in two steps: one gives it its help file path, preferences and
 * column sets, the other ties it to a main frame and hands that frame the same preferences.
 */
#include "app/applicationstartup.h"

#include "app/helpfilepath.h"
#include "app/mainframe.h"
#include "app/preferences.h"
#include "app/qstringwide.h"
#include "app/vxbxrapp.h"

#include <QCoreApplication>

void StartApplicationObject(CVXBXRApp& application)
{
    application.SetHelpFilePath(HelpFilePath(ToWide(QCoreApplication::applicationFilePath())));
    LoadPreferences(application.GetPreferences());
    application.CreateColumnSets();
}

void ConnectMainFrame(CVXBXRApp& application, CMainFrame& frame)
{
    application.SetOwnerWindow(static_cast<QWidget*>(&frame));
    frame.SetPreferences(application.GetPreferences());
    // A direct connection runs the frame's slot inside the emitting call, so the frame has dealt
    // with the change before the emitter goes on.
    QObject::connect(&application, &CVXBXRApp::documentChanged, &frame, &CMainFrame::OnDocumentChanged,
                     Qt::DirectConnection);
}
