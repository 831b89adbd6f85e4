#pragma once

#include "shell/documenttestsupport.h"
#include "app/fakeoutputpane.h"
#include "app/recordinguidialogs.h"

#include "app/frame/mainframe.h"
#include "app/workspace/workspacebar.h"
#include "shell/librarydocument.h"
#include "shell/preferences.h"
#include "support/scoped_temp_folder.h"

namespace vxtest {

// The workspace pane in the real main window, with recording dialogs, a fake
// Output pane, scripted prompts and a document not yet opened, over a
// temporary folder for the test's libraries.
struct WorkspaceBarFrame {
    WorkspaceBarFrame()
    {
        frame.SetOutputPane(&output, nullptr);
        frame.SetUiDialogs(&dialogs);
        frame.SetPreferences(preferences);
        frame.SetWorkspacePane(bar, bar);
    }

    // The frame follows the document from then on, as the program wires it.
    void FollowDocument()
    {
        QObject::connect(&document, &LibraryDocument::documentChanged, &frame, &CMainFrame::OnDocumentChanged,
                         Qt::DirectConnection);
    }

    ScopedTempFolder folder;
    doctest::ScriptedPrompt prompt;
    doctest::CapturedErrors errors;
    Preferences preferences;
    FakeOutputPane output;
    RecordingUiDialogs dialogs;
    CMainFrame frame;
    CWorkspaceBar* bar = new CWorkspaceBar(frame, dialogs);
    LibraryDocument document;
};

} // namespace vxtest
