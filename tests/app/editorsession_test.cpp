#include "shell/documenttestsupport.h"
#include "modalboxes.h"
#include "preferencesfixture.h"

#include "app/startup/editorsession.h"
#include "app/output/outputbar.h"
#include "app/output/outputlist.h"
#include "app/frame/helptopics.h"
#include "shell/qstringwide.h"
#include "app/frame/qterrordisplay.h"
#include "app/frame/qtuserprompt.h"
#include "globalinclude/errordisplayregistry.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxbxrmodule.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QMdiArea>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using doctest::PumpFiles;
using vxtest::ModalBoxCloser;

const QString kTitle = QStringLiteral("Tolvik Ferrano V12 - tolvikHUB - BXR");

// The editor's start-up pieces without its event loop, with a configuration
// folder of the test's own and a copy of the pump library.
class EditorStartUp : public vxtest::PreferencesTest {
protected:
    PumpFiles files;
};

TEST_F(EditorStartUp, TheLibraryNamedOnTheCommandLineOpensAndTheTitleNamesIt)
{
    CEditorSession editor(true);
    EXPECT_EQ(editor.GetMainFrame().windowTitle(), kTitle) << "no library yet";

    ASSERT_TRUE(editor.OpenCommandLineFile(files.Path("Pumps.vxcl")));

    const LibraryDocument* document = editor.GetApplication().GetLibraryDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetPathName(), files.Path("Pumps.vxcl"));
    EXPECT_EQ(document->GetClassStore().GetLibraries().size(), 2u);
    EXPECT_EQ(editor.GetMainFrame().windowTitle(), QStringLiteral("Pumps.vxcl - ") + kTitle);
    EXPECT_FALSE(editor.GetMainFrame().isVisible()) << "start-up shows the window only once it is done";
}

// A user who has control gets message boxes for the whole session; where
// nobody sees the window, what was installed before keeps answering.
TEST_F(EditorStartUp, MessageBoxesServeTheWholeSessionExactlyWhenTheUserHasControl)
{
    for (const bool control : {true, false}) {
        IUserPrompt* const before = &UserPromptRegistry::Current();
        IErrorDisplay* const beforeDisplay = ErrorDisplayRegistry::Current();
        {
            CEditorSession editor(control);
            EXPECT_EQ(dynamic_cast<QtUserPrompt*>(&UserPromptRegistry::Current()) != nullptr, control);
            EXPECT_EQ(dynamic_cast<QtErrorDisplay*>(ErrorDisplayRegistry::Current()) != nullptr, control);
        }
        EXPECT_EQ(&UserPromptRegistry::Current(), before);
        EXPECT_EQ(ErrorDisplayRegistry::Current(), beforeDisplay);
    }
}

TEST_F(EditorStartUp, TheApplicationKnowsItsHelpFolderAndPreferences)
{
    WritePreferenceValues("<Value Name=\"ShowWarnings\">0</Value><Value Name=\"ShowStatusBar\">1</Value>");

    CEditorSession editor(true);

    const std::wstring program = ToWide(QCoreApplication::applicationFilePath());
    EXPECT_EQ(editor.GetApplication().GetHelpFolder(), HelpFolder(program));
    EXPECT_FALSE(editor.GetApplication().GetPreferences().showWarnings);
    EXPECT_TRUE(editor.GetApplication().GetPreferences().showStatusBar);
}

// The load tells why; the editor then says which document did not open, and
// start-up ends without a document.
TEST_F(EditorStartUp, ALibraryThatDoesNotOpenIsReportedAndEndsStartUp)
{
    CEditorSession editor(true);
    ModalBoxCloser user;

    EXPECT_FALSE(editor.OpenCommandLineFile(files.Path("nope.vxcl")));

    ASSERT_EQ(user.seen.size(), 2u);
    EXPECT_FALSE(user.seen[0].text.isEmpty());
    EXPECT_EQ(user.seen[1].text, ToQString(L"Unable to open document " + files.Path("nope.vxcl")));
    EXPECT_EQ(user.seen[1].icon, QMessageBox::Warning);
    for (const vxtest::SeenBox& box : user.seen) EXPECT_EQ(box.owner, &editor.GetMainFrame());
    EXPECT_EQ(editor.GetApplication().GetLibraryDocument(), nullptr);
    EXPECT_EQ(editor.GetMainFrame().windowTitle(), kTitle);
}

TEST_F(EditorStartUp, ShutDownStoresThePreferencesAndClosesTheDocument)
{
    CEditorSession editor(true);
    ASSERT_TRUE(editor.OpenCommandLineFile(files.Path("Pumps.vxcl")));
    editor.GetApplication().GetPreferences().fixedColumn = 0;

    editor.ShutDown();

    EXPECT_EQ(editor.GetApplication().GetLibraryDocument(), nullptr);
    EXPECT_EQ(editor.GetMainFrame().windowTitle(), kTitle);
    EXPECT_NE(vxtest::ReadBytes(StoreFile()).find("<Value Name=\"SingleQCS\">0</Value>"), std::string::npos);
}

// Closing the window closes the document, after its save prompt: Cancel (here
// Escape) keeps both the window and the changes.
TEST_F(EditorStartUp, ClosingTheWindowAsksToSaveAModifiedLibrary)
{
    CEditorSession editor(true);
    ASSERT_TRUE(editor.OpenCommandLineFile(files.Path("Pumps.vxcl")));
    editor.GetApplication().GetLibraryDocument()->GetClassStore().GetRootLibrary()->SetModified(true);
    editor.GetMainFrame().show();
    const std::string before = doctest::ReadBytes(files.File("Pumps.vxcl"));
    ModalBoxCloser user;

    EXPECT_FALSE(editor.GetMainFrame().close());

    ASSERT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(user.seen[0].text, ToQString(L"Save changes to " + files.Path("Pumps.vxcl") + L"?"));
    EXPECT_TRUE(editor.GetMainFrame().isVisible());
    EXPECT_TRUE(editor.GetApplication().GetLibraryDocument()->IsModified());
    EXPECT_EQ(doctest::ReadBytes(files.File("Pumps.vxcl")), before);
}

} // namespace

namespace {

// The window's parts work together: the log reaches the Output pane, a check
// fills its Report list, a results view opens in the frame's MDI area, and the
// log goes back where it was once the session ends.
TEST_F(EditorStartUp, TheOutputPaneAndTheChildFramesServeTheWindow)
{
    {
        CEditorSession editor(true);
        ASSERT_TRUE(editor.OpenCommandLineFile(files.Path("Pumps.vxcl")));
        COutputBar& output = editor.GetOutputBar();
        EXPECT_EQ(editor.GetMainFrame().GetOutputDock()->widget(), &output);

        CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, L"Pump %ls is red\n", L"P1");
        EXPECT_TRUE(output.Log().toPlainText().contains(QStringLiteral("Pump P1 is red")));
        EXPECT_EQ(output.Tabs().currentIndex(), COutputBar::OutputTab);

        editor.GetMainFrame().OnCheckLibrary();
        EXPECT_GT(output.GetReportInfo().GetCount(), 0u);
        EXPECT_EQ(output.Tabs().currentIndex(), COutputBar::ReportTab);

        IResultsView* view = editor.GetItemViewWindows().OpenResultsView(L"Find Results");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(editor.GetMainFrame().GetMdiArea()->subWindowList().size(), 1);
        editor.ShutDown();
    }
    CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, L"after the window\n");
}

} // namespace
