#include "mainframetestsupport.h"
#include "preferencesfixture.h"

#include "app/frame/autohidepanel.h"
#include "app/frame/autohidepanes.h"
#include "app/frame/autohidetab.h"
#include "app/frame/panetitlebar.h"
#include "app/startup/editorsession.h"
#include "app/workspace/workspacebar.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The real main window, shown and active, with the desktop's animations off
// so that a pane is in or out as soon as it is asked.
class AutoHideWindow : public vxtest::MainFrameTest {
protected:
    AutoHideWindow() : animations_(QApplication::isEffectEnabled(Qt::UI_General))
    {
        QApplication::setEffectEnabled(Qt::UI_General, false);
        // A pane with a widget that takes the focus, as the real ones have.
        auto* pane = new QWidget;
        paneEdit = new QLineEdit(pane);
        (new QVBoxLayout(pane))->addWidget(paneEdit);
        frame.SetOutputPane(&output, pane);
        frame.show();
        frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
        Settle();
    }
    ~AutoHideWindow() override { QApplication::setEffectEnabled(Qt::UI_General, animations_); }

    // The window lays itself out again once the events are handled.
    static void Settle() { QCoreApplication::processEvents(); }

    AutoHidePanes& Panes() { return frame.GetAutoHidePanes(); }
    QDockWidget& Output() { return *frame.GetOutputDock(); }
    AutoHideTab& Tab() { return *Panes().GetTab(Output()); }
    AutoHidePanel& Panel() { return *Panes().GetPanel(Output()); }
    QToolBar* Strip(const char* name) { return frame.findChild<QToolBar*>(QString::fromLatin1(name)); }

    void ClickPin()
    {
        QTest::mouseClick(Panes().GetTitleBar(Output())->GetPinButton(), Qt::LeftButton);
        Settle();
    }

    QLineEdit* paneEdit = nullptr;

private:
    bool animations_;
};

// Unpinned, the Output pane leaves a tab at the bottom and its room to the
// MDI area; the tab slides it in over the MDI area with the focus in it, the
// focus going elsewhere sends it back, and the pin docks it where it was.
TEST_F(AutoHideWindow, UnpinnedOutputCollapsesSlidesInOnAClickAndOutWhenTheFocusLeaves)
{
    QMdiArea& mdi = *frame.GetMdiArea();
    const int dockedHeight = mdi.height();
    const int paneHeight = Output().height();

    ClickPin();

    EXPECT_FALSE(Panes().IsPinned(Output()));
    EXPECT_FALSE(Output().isVisible());
    ASSERT_NE(Strip("AutoHideBottom"), nullptr);
    EXPECT_TRUE(Strip("AutoHideBottom")->isVisible());
    EXPECT_EQ(frame.toolBarArea(Strip("AutoHideBottom")), Qt::BottomToolBarArea);
    EXPECT_TRUE(Tab().isVisible());
    EXPECT_TRUE(Strip("AutoHideBottom")->isAncestorOf(&Tab()));
    EXPECT_EQ(Tab().text(), "Output");
    EXPECT_FALSE(Tab().IsVertical());
    EXPECT_GT(mdi.height(), dockedHeight);
    EXPECT_FALSE(Panel().isVisible());

    QTest::mouseClick(&Tab(), Qt::LeftButton);

    EXPECT_EQ(Panes().GetState(Output()), AutoHideState::Open);
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_TRUE(Panel().isAncestorOf(paneEdit));
    EXPECT_EQ(Panel().geometry(), QRect(mdi.x(), mdi.geometry().bottom() + 1 - paneHeight, mdi.width(), paneHeight));
    EXPECT_EQ(QApplication::focusWidget(), paneEdit);

    mdi.setFocus();

    EXPECT_EQ(Panes().GetState(Output()), AutoHideState::Collapsed);
    EXPECT_FALSE(Panel().isVisible());
    EXPECT_TRUE(Tab().isVisible());

    QTest::mouseClick(&Tab(), Qt::LeftButton);
    EXPECT_TRUE(Panel().isVisible());
    QTest::mouseClick(&Tab(), Qt::LeftButton);
    EXPECT_FALSE(Panel().isVisible()) << "a second click on the tab sends it back";
    QTest::mouseClick(&Tab(), Qt::LeftButton);
    QTest::mouseClick(mdi.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(Panel().isVisible()) << "a click on the empty MDI area, which takes no focus, sends it back";

    QTest::mouseClick(&Tab(), Qt::LeftButton);
    QTest::mouseClick(Panel().GetTitleBar().GetPinButton(), Qt::LeftButton);
    Settle();

    EXPECT_TRUE(Panes().IsPinned(Output()));
    EXPECT_TRUE(Output().isVisible());
    EXPECT_EQ(frame.dockWidgetArea(&Output()), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(Output().isAncestorOf(paneEdit));
    EXPECT_FALSE(Panel().isVisible());
    EXPECT_FALSE(Strip("AutoHideBottom")->isVisible());
    EXPECT_EQ(mdi.height(), dockedHeight);
}

// The Workspace pane goes to the left edge, its tab read upwards, and comes
// in along the MDI area's left side as wide as it was docked.
TEST_F(AutoHideWindow, TheWorkspaceCollapsesToTheLeftEdge)
{
    QDockWidget& workspace = *frame.GetWorkspaceDock();
    const int width = workspace.width();
    const int mdiWidth = frame.GetMdiArea()->width();

    Panes().SetPinned(workspace, false);
    Settle();
    QTest::mouseClick(Panes().GetTab(workspace), Qt::LeftButton);

    EXPECT_TRUE(Strip("AutoHideLeft")->isVisible());
    EXPECT_TRUE(Panes().GetTab(workspace)->IsVertical());
    EXPECT_GT(frame.GetMdiArea()->width(), mdiWidth);
    const QRect mdi = frame.GetMdiArea()->geometry();
    EXPECT_EQ(Panes().GetPanel(workspace)->geometry(), QRect(mdi.x(), mdi.y(), width, mdi.height()));
    EXPECT_EQ(Strip("AutoHideBottom"), nullptr) << "no strip for an edge without tabs";
}

// The pointer resting on the tab lets the pane peek; it goes when the pointer
// leaves, and stays once the user works in it.
TEST_F(AutoHideWindow, APaneThatPeeksGoesWithThePointerUnlessTheUserWorksInIt)
{
    ClickPin();
    frame.GetMdiArea()->setFocus();
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QEvent leave(QEvent::Leave);

    QApplication::sendEvent(&Tab(), &enter);
    EXPECT_EQ(Panes().GetState(Output()), AutoHideState::Peeking);
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_NE(QApplication::focusWidget(), paneEdit) << "peeking takes no focus";
    QApplication::sendEvent(&Tab(), &leave);
    Settle();
    EXPECT_EQ(Panes().GetState(Output()), AutoHideState::Collapsed);
    EXPECT_FALSE(Panel().isVisible());

    QApplication::sendEvent(&Tab(), &enter);
    paneEdit->setFocus();
    QApplication::sendEvent(&Tab(), &leave);
    Settle();
    EXPECT_EQ(Panes().GetState(Output()), AutoHideState::Open);
    EXPECT_TRUE(Panel().isVisible());
}

// With the desktop's animations on, the pane slides: it shows and takes the
// focus at once, ends as large as without the slide, and hides once out.
TEST_F(AutoHideWindow, WithAnimationsThePaneSlidesToTheSamePlaces)
{
    ClickPin();
    frame.GetMdiArea()->setFocus();
    QTest::mouseClick(&Tab(), Qt::LeftButton);
    const QRect in = Panel().geometry();
    QTest::mouseClick(&Tab(), Qt::LeftButton);
    QApplication::setEffectEnabled(Qt::UI_General, true);

    QTest::mouseClick(&Tab(), Qt::LeftButton);
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(QApplication::focusWidget(), paneEdit);
    EXPECT_TRUE(QTest::qWaitFor([this, in] { return Panel().geometry() == in; }));

    frame.GetMdiArea()->setFocus();
    EXPECT_EQ(Panes().GetState(Output()), AutoHideState::Collapsed);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Panel().isHidden(); }));
}

// Closing and the View menu's switch work on an unpinned pane as on a docked
// one, and a check's report slides the pane in.
TEST_F(AutoHideWindow, TheViewSwitchAndShowOutputPaneReachAnUnpinnedPane)
{
    QAction* toggle = frame.GetCommandRouter().Action(Cmd::Output);
    ASSERT_NE(toggle, nullptr);
    ClickPin();
    frame.GetCommandRouter().UpdateActions();
    EXPECT_TRUE(toggle->isChecked()) << "the tab shows";

    QTest::mouseClick(&Tab(), Qt::LeftButton);
    QTest::mouseClick(Panel().GetTitleBar().GetCloseButton(), Qt::LeftButton);
    Settle();
    frame.GetCommandRouter().UpdateActions();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(Tab().isVisible());
    EXPECT_FALSE(Panel().isVisible());
    EXPECT_FALSE(Strip("AutoHideBottom")->isVisible());

    toggle->trigger();
    EXPECT_EQ(Panes().GetState(Output()), AutoHideState::Open);
    EXPECT_TRUE(Tab().isVisible());
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_FALSE(Output().isVisible()) << "still unpinned";

    frame.GetMdiArea()->setFocus();
    frame.ShowOutputPane();
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(QApplication::focusWidget(), paneEdit);
}

// A floating pane has no edge to collapse to: its pin goes until it docks.
TEST_F(AutoHideWindow, AFloatingPaneHasNoPinAndFloatAndCloseStillWork)
{
    PaneTitleBar& title = *Panes().GetTitleBar(Output());
    QTest::mouseClick(title.GetFloatButton(), Qt::LeftButton);
    EXPECT_TRUE(Output().isFloating());
    EXPECT_FALSE(title.GetPinButton()->isVisibleTo(&title));

    Output().setFloating(false);
    EXPECT_TRUE(title.GetPinButton()->isVisibleTo(&title));
    QTest::mouseClick(title.GetCloseButton(), Qt::LeftButton);
    EXPECT_FALSE(Output().isVisible());
    EXPECT_FALSE(Panes().IsShown(Output()));
    EXPECT_TRUE(Panes().IsPinned(Output()));
}

// A pane given while its dock is unpinned goes into the slide-in panel, and
// into the dock once it is pinned.
TEST_F(AutoHideWindow, APaneGivenWhileUnpinnedGoesWhereThePaneShows)
{
    ClickPin();
    auto* later = new QWidget;

    frame.SetOutputPane(&output, later);

    EXPECT_EQ(Panel().GetContent(), later);
    Panes().SetPinned(Output(), true);
    EXPECT_EQ(Output().widget(), later);
    EXPECT_EQ(Panel().GetContent(), nullptr);
}

using AutoHideSession = vxtest::PreferencesTest;

// The pins are stored at shut-down and restored at the next start, with the
// real pane in the slide-in panel.
TEST_F(AutoHideSession, ThePinsAreRememberedBetweenRuns)
{
    {
        CEditorSession editor(false);
        CMainFrame& frame = editor.GetMainFrame();
        frame.GetAutoHidePanes().SetPinned(*frame.GetWorkspaceDock(), false);
        editor.ShutDown();
    }
    CEditorSession editor(false);
    CMainFrame& frame = editor.GetMainFrame();
    AutoHidePanes& panes = frame.GetAutoHidePanes();
    EXPECT_FALSE(panes.IsPinned(*frame.GetWorkspaceDock()));
    EXPECT_TRUE(panes.IsPinned(*frame.GetOutputDock()));
    EXPECT_EQ(panes.GetPanel(*frame.GetWorkspaceDock())->GetContent(), &editor.GetWorkspaceBar());
    EXPECT_TRUE(frame.GetWorkspaceDock()->isHidden());
}

} // namespace
