/*
 * Checks the main window as a shell: its docks, toolbars, status bar and pane widgets, and the
 * library check it provides to a compile. Most tests work on the fixture's frame directly. The
 * compile test connects that frame to an application of its own and goes from the document's
 * compile command through the prompt to the report list. The start-up test builds a new editor
 * session for each stored value, because the preference has to be in place before the window
 * exists.
 */
#include "mainframetestsupport.h"
#include "preferencesfixture.h"

#include "app/startup/applicationstartup.h"
#include "app/frame/compilecheck.h"
#include "app/startup/editorsession.h"
#include "app/startup/vxbxrapp.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using vxtest::MainFrameTest;

using MainFrameWindow = MainFrameTest;

TEST_F(MainFrameWindow, HasTheMdiAreaTheDocksAndTheToolbarsByName)
{
    EXPECT_EQ(frame.centralWidget(), frame.GetMdiArea());
    EXPECT_EQ(frame.GetMdiArea()->viewMode(), QMdiArea::SubWindowView);
    // Qt finds docks and toolbars by object name when it saves and restores a window layout.
    // Changing one of these names means that a layout saved earlier no longer matches that dock or
    // bar.
    EXPECT_EQ(frame.GetWorkspaceDock()->objectName(), "Workspace");
    EXPECT_EQ(frame.GetWorkspaceDock()->windowTitle(), "Workspace");
    EXPECT_EQ(frame.dockWidgetArea(frame.GetWorkspaceDock()), Qt::LeftDockWidgetArea);
    EXPECT_EQ(frame.GetOutputDock()->objectName(), "Output");
    EXPECT_EQ(frame.dockWidgetArea(frame.GetOutputDock()), Qt::BottomDockWidgetArea);
    for (const QDockWidget* dock : {frame.GetWorkspaceDock(), frame.GetOutputDock()}) {
        EXPECT_EQ(dock->allowedAreas(), Qt::AllDockWidgetAreas);
        EXPECT_TRUE(dock->features().testFlag(QDockWidget::DockWidgetFloatable));
        EXPECT_TRUE(dock->features().testFlag(QDockWidget::DockWidgetClosable));
    }
    EXPECT_EQ(frame.GetStandardToolBar()->objectName(), "Standard");
    EXPECT_EQ(frame.GetStandardToolBar()->windowTitle(), "Standard");
    EXPECT_EQ(frame.GetAttributesToolBar()->objectName(), "Attributes");
    EXPECT_EQ(frame.GetAttributesToolBar()->windowTitle(), "Attributes");
}

// The pane widgets the caller gives go into the docks.
TEST_F(MainFrameWindow, ThePanesGoIntoTheirDocks)
{
    // Neither widget is deleted here: a dock becomes the parent of the widget set into it and
    // deletes it with itself.
    auto* outputWidget = new QWidget;
    auto* workspaceWidget = new QWidget;

    frame.SetOutputPane(&output, outputWidget);
    frame.SetWorkspacePane(&workspace, workspaceWidget);

    EXPECT_EQ(frame.GetOutputDock()->widget(), outputWidget);
    EXPECT_EQ(frame.GetWorkspaceDock()->widget(), workspaceWidget);
}

TEST_F(MainFrameWindow, StatusTextWritesPaneZeroOr123AndNothingElse)
{
    QLabel* first = frame.GetStatusLabel(0);
    QLabel* second = frame.GetStatusLabel(1);
    EXPECT_EQ(first->width(), 250);
    EXPECT_EQ(first->frameShape(), QFrame::NoFrame);
    // The second pane starts with two spaces and not with an empty text.
    EXPECT_EQ(second->text(), "  ");

    // The first argument is an identifier, not an index: 123 writes the second label and 0 the
    // first.
    frame.SetStatusText(123, L"x");
    frame.SetStatusText(0, L"w");
    EXPECT_EQ(second->text(), "x");
    EXPECT_EQ(first->text(), "w");

    // An identifier that is neither 0 nor 123 must change neither label, so both keep the texts
    // written above.
    frame.SetStatusText(5, L"y");
    EXPECT_EQ(second->text(), "x");
    EXPECT_EQ(first->text(), "w");
}

TEST_F(MainFrameWindow, ShowOutputPaneShowsAHiddenDockAndShowStatusBarSwitchesTheBar)
{
    // A child widget counts as visible only while its window is shown, so without this the
    // visibility checks below would fail whatever the frame did.
    frame.show();
    frame.GetOutputDock()->hide();
    frame.ShowOutputPane();
    EXPECT_TRUE(frame.GetOutputDock()->isVisible());

    frame.ShowStatusBar(false);
    EXPECT_FALSE(frame.statusBar()->isVisible());
    frame.ShowStatusBar(true);
    EXPECT_TRUE(frame.statusBar()->isVisible());
}

// The toolbars' context menu holds the two switches, checked while their bar
// shows, and Customize; each switch hides or shows its bar.
TEST_F(MainFrameWindow, TheToolbarMenuSwitchesEachBar)
{
    frame.show();
    // Hidden before the menu is built, so that the menu has one checked and one unchecked switch
    // to compare.
    frame.GetAttributesToolBar()->hide();
    // The caller owns the menu that createPopupMenu returns, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(frame.createPopupMenu());
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), "Standard Toolbar");
    EXPECT_TRUE(actions[0]->isChecked());
    EXPECT_EQ(actions[1]->text(), "Attributes Toolbar");
    EXPECT_FALSE(actions[1]->isChecked());
    EXPECT_TRUE(actions[1]->isEnabled());
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3]->text(), "&Customize...");
    EXPECT_TRUE(actions[3]->isEnabled());

    // Each trigger reverses its own bar: Attributes goes from hidden to shown, Standard from shown
    // to hidden.
    actions[1]->trigger();
    actions[0]->trigger();

    EXPECT_TRUE(frame.GetAttributesToolBar()->isVisible());
    EXPECT_FALSE(frame.GetStandardToolBar()->isVisible());
}

// The compile's check offer answered Yes runs the frame's check: its errors
// fill the Report list and stop the compile.
TEST_F(MainFrameWindow, MakeClassStoreChecksThroughTheFrame)
{
    CVXBXRApp application(std::make_unique<QSettings>(QString::fromStdString(folder.File("settings.ini")),
                                                      QSettings::IniFormat));
    // Connected before the document is opened, so that the compile below finds the frame's check.
    ConnectMainFrame(application, frame);
    LibraryDocument* document = application.OpenDocumentFile(folder.WideFile("Frame.vxcl"));
    ASSERT_NE(document, nullptr);
    // The path is the answer for the class store to be written, and Yes accepts the offered check.
    // Both are queued before the compile asks.
    prompt.files = {folder.WideFile("Frame.vxcs")};
    prompt.answers = {PromptAnswer::Yes};

    document->OnCompileClassStore();

    // The library has 2 errors, so the compile ends before anything is written to the chosen path.
    EXPECT_FALSE(std::filesystem::exists(folder.File("Frame.vxcs")));
    EXPECT_EQ(output.report.GetTitle(), L"the Library");
    EXPECT_EQ(output.report.GetErrorCount(), 2);
    EXPECT_EQ(prompt.Texts().back(), L"There were errors detected so the class store has not been created");
    application.CloseDocument();
}

// Where no Report list shows the check (a window without an Output pane, or
// the window gone before the document), the check still stops the compile
// and says why in the log.
TEST_F(MainFrameWindow, WithoutAReportListTheCheckGoesToTheLog)
{
    LibraryDocument& document = Open("Frame.vxcl");
    // From here on the frame has no output pane; the fixture's report list is no longer connected
    // and must stay empty to the end.
    frame.SetOutputPane(nullptr, nullptr);
    auto gone = std::make_unique<CMainFrame>();
    // This check is made while its window is alive but called after the window is destroyed, so it
    // must notice that the window is gone instead of using it.
    const auto goneCheck = MainFrameCompileCheck(*gone);
    gone.reset();

    for (const auto& check : {MainFrameCompileCheck(frame), goneCheck}) {
        // A new capture for each pass, so each check must log both E-C105 errors itself.
        doctest::CapturedLog log;
        EXPECT_FALSE(check(document.GetClassStore()));
        EXPECT_EQ(log.Count(L"E-C105: "), 2);
    }
    EXPECT_EQ(output.report.GetCount(), 0u);
}

// Built on the preferences fixture instead of the main frame one, as the stored value must be
// written before a frame is created.
class MainFrameStartUp : public vxtest::PreferencesTest {};

// The status bar follows the stored preference from the start.
TEST_F(MainFrameStartUp, TheStatusBarShowsAsThePreferenceSays)
{
    for (const bool shown : {false, true}) {
        // Written before the session is constructed, "1" for shown and "0" for hidden, since the
        // window takes the value up as it starts.
        WritePreferenceValues(std::string("<Value Name=\"ShowStatusBar\">") + (shown ? "1" : "0") + "</Value>");
        CEditorSession editor(false);
        CMainFrame& frame = editor.GetMainFrame();
        frame.show();
        EXPECT_EQ(frame.statusBar()->isVisible(), shown);
        // Ends the session within the pass, so that the next one starts afresh with the other
        // value.
        editor.ShutDown();
    }
}

} // namespace
