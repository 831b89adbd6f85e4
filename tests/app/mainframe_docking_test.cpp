#include "mainframetestsupport.h"
#include "preferencesfixture.h"

#include "app/frame/mainwindowplacement.h"
#include "app/frame/windowplacement.h"
#include "app/startup/editorsession.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

using MainFrameDocking = vxtest::MainFrameTest;

// The menu titles the bar shows as buttons, without their key marks.
QStringList ButtonTexts(const QToolBar& bar)
{
    QStringList texts;
    for (QAction* action : bar.actions()) {
        auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action));
        if (button != nullptr && button->isVisible()) texts.push_back(button->text());
    }
    return texts;
}

QStringList ShownMenuTitles(const QMenuBar& bar)
{
    QStringList titles;
    for (QAction* action : bar.actions()) {
        if (action->isVisible()) titles.push_back(QString(action->text()).remove(QLatin1Char('&')));
    }
    return titles;
}

TEST_F(MainFrameDocking, TheMenuBarAndBothToolbarsDockOnEverySideAndFloat)
{
    frame.show();
    QToolBar* menus = frame.GetMenuToolBar();
    EXPECT_EQ(menus->objectName(), "MenuBar");
    EXPECT_EQ(frame.GetMenuBar()->parentWidget(), menus);
    EXPECT_EQ(frame.layout()->menuBar(), nullptr) << "no second, fixed menu bar";
    for (QToolBar* bar : {menus, frame.GetStandardToolBar(), frame.GetAttributesToolBar()}) {
        EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas) << bar->objectName().toStdString();
        EXPECT_TRUE(bar->isMovable()) << bar->objectName().toStdString();
        EXPECT_TRUE(bar->isFloatable()) << bar->objectName().toStdString();
        EXPECT_EQ(frame.toolBarArea(bar), Qt::TopToolBarArea) << bar->objectName().toStdString();
    }
    // The menu bar has the top row to itself; the toolbars share the next.
    EXPECT_TRUE(frame.toolBarBreak(frame.GetStandardToolBar()));
    EXPECT_FALSE(frame.toolBarBreak(frame.GetAttributesToolBar()));
    EXPECT_LT(menus->y(), frame.GetStandardToolBar()->y());
    EXPECT_EQ(frame.GetStandardToolBar()->y(), frame.GetAttributesToolBar()->y());
    EXPECT_NE(frame.GetMenu("&Tools"), nullptr);
}

// A menu bar cannot stand on end: at a side its menus are buttons that open
// the same menus, following the menus a form adds, and across the window it
// is the menu bar again.
TEST_F(MainFrameDocking, AtASideTheMenusAreAColumnOfButtons)
{
    frame.show();
    QToolBar* menus = frame.GetMenuToolBar();
    const QStringList titles = ShownMenuTitles(*frame.GetMenuBar());
    EXPECT_TRUE(ButtonTexts(*menus).isEmpty());

    frame.addToolBar(Qt::LeftToolBarArea, menus);
    QCoreApplication::processEvents();
    EXPECT_EQ(menus->orientation(), Qt::Vertical);
    EXPECT_FALSE(frame.GetMenuBar()->isVisible());
    EXPECT_EQ(ButtonTexts(*menus), titles);
    auto* file = qobject_cast<QToolButton*>(menus->widgetForAction(frame.GetMenu("&File")->menuAction()));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->popupMode(), QToolButton::InstantPopup);
    EXPECT_TRUE(file->isEnabled());
    EXPECT_TRUE(file->defaultAction()->isEnabled());
    EXPECT_EQ(file->defaultAction()->menu(), frame.GetMenu("&File"));
    EXPECT_LT(menus->width(), frame.GetMenuBar()->sizeHint().width() / 2) << "a column, not a row";

    frame.ShowFormMenus(FormView::ClassForm);
    QCoreApplication::processEvents();
    EXPECT_EQ(ButtonTexts(*menus), ShownMenuTitles(*frame.GetMenuBar()));
    EXPECT_TRUE(ButtonTexts(*menus).contains("Attribute"));
    frame.ShowFormMenus(FormView::None);
    QCoreApplication::processEvents();
    EXPECT_EQ(ButtonTexts(*menus), titles);

    frame.addToolBar(Qt::BottomToolBarArea, menus);
    QCoreApplication::processEvents();
    EXPECT_EQ(menus->orientation(), Qt::Horizontal);
    EXPECT_TRUE(frame.GetMenuBar()->isVisible());
    EXPECT_TRUE(ButtonTexts(*menus).isEmpty());
}

// The bars and panes where the user left them come back in a new window,
// the menus at a side as buttons again.
TEST_F(MainFrameDocking, TheRememberedLayoutComesBackInANewWindow)
{
    frame.show();
    frame.addToolBar(Qt::LeftToolBarArea, frame.GetMenuToolBar());
    frame.addToolBar(Qt::BottomToolBarArea, frame.GetAttributesToolBar());
    frame.addDockWidget(Qt::RightDockWidgetArea, frame.GetWorkspaceDock());
    frame.GetOutputDock()->hide();
    frame.setGeometry(QRect(20, 30, 640, 480));
    const MainWindowLayout layout = CaptureMainWindowLayout(frame);
    EXPECT_EQ(layout.geometry, QRect(20, 30, 640, 480));
    EXPECT_FALSE(layout.maximised);

    CMainFrame again;
    ShowMainWindowWhereItWas(again, layout, {});
    EXPECT_EQ(again.geometry(), QRect(20, 30, 640, 480));
    EXPECT_EQ(again.toolBarArea(again.GetMenuToolBar()), Qt::LeftToolBarArea);
    EXPECT_EQ(again.toolBarArea(again.GetAttributesToolBar()), Qt::BottomToolBarArea);
    EXPECT_EQ(again.toolBarArea(again.GetStandardToolBar()), Qt::TopToolBarArea);
    EXPECT_EQ(again.dockWidgetArea(again.GetWorkspaceDock()), Qt::RightDockWidgetArea);
    EXPECT_FALSE(again.GetOutputDock()->isVisible());
    EXPECT_EQ(ButtonTexts(*again.GetMenuToolBar()), ShownMenuTitles(*again.GetMenuBar()));
    EXPECT_FALSE(again.GetMenuBar()->isVisible());
}

// The docking of a window whose menu bar floated over it, and the Attributes
// toolbar at the bottom, as a run under X saved it.
const char kFloatingMenuBar[] =
    "AAAA/wAAAAD9AAAAAgAAAAAAAADIAAAB5vwCAAAAAfsAAAASAFcAbwByAGsAcwBwAGEAYwBlAQAAAB0AAAHmAAAAeQD///8AAAADAAAE"
    "+wAAAJb8AQAAAAH7AAAADABPAHUAdABwAHUAdAEAAAAAAAAE+wAAAH8A////AAAELQAAAeYAAAAEAAAABAAAAAgAAAAI/AAAAAMAAAAA"
    "AAAAAQAAAA4ATQBlAG4AdQBCAGEAcgAAAAAA/////wKVBTsAHYEqAAAAAgAAAAEAAAAQAFMAdABhAG4AZABhAHIAZAEAAAAA/////wAA"
    "AAAAAAAAAAAAAwAAAAEAAAAUAEEAdAB0AHIAaQBiAHUAdABlAHMBAAAAAP////8AAAAAAAAAAA==";

// The docking alone would bring the floating menu bar back hidden; a bar the
// user hid stays hidden.
TEST_F(MainFrameDocking, AFloatingMenuBarComesBackInViewAndAHiddenBarStaysHidden)
{
    MainWindowLayout layout{QRect(45, 34, 1275, 700), false, QByteArray::fromBase64(kFloatingMenuBar),
                            QStringList{"MenuBar", "Standard"}};
    CMainFrame again;
    ShowMainWindowWhereItWas(again, layout, {});
    QCoreApplication::processEvents();
    EXPECT_TRUE(again.GetMenuToolBar()->isFloating());
    EXPECT_TRUE(again.GetMenuToolBar()->isVisible());
    EXPECT_TRUE(again.GetMenuBar()->isVisible());
    EXPECT_TRUE(again.GetStandardToolBar()->isVisible());
    EXPECT_FALSE(again.GetAttributesToolBar()->isVisible());
    EXPECT_EQ(again.toolBarArea(again.GetAttributesToolBar()), Qt::BottomToolBarArea);

    const MainWindowLayout captured = CaptureMainWindowLayout(again);
    EXPECT_EQ(captured.shownBars, (QStringList{"MenuBar", "Standard"}));
}

// Alt and a menu's key open the menu wherever the bar stands; at a side the
// menu opens beside the bar rather than over it. A menu a form added has its
// key there too.
TEST_F(MainFrameDocking, AltAndAMenusKeyOpenTheMenuWhereverTheMenuBarStands)
{
    frame.show();
    frame.activateWindow();
    if (!QTest::qWaitForWindowActive(&frame)) GTEST_SKIP() << "the platform does not activate windows";
    QToolBar* menus = frame.GetMenuToolBar();
    frame.ShowFormMenus(FormView::ClassForm);
    const auto opens = [this, menus](Qt::Key key, const char* title, bool beside) {
        QTest::keyClick(&frame, key, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr) return false;
        const QRect bar(menus->mapToGlobal(QPoint(0, 0)), menus->size());
        const bool placed = !beside || !popup->geometry().intersects(bar);
        popup->hide();
        // The closed popup keeps the keyboard on some platforms.
        frame.activateWindow();
        const bool active = QTest::qWaitForWindowActive(&frame);
        return active && popup == frame.GetMenu(title) && placed;
    };
    struct Place {
        const char* what;
        Qt::ToolBarArea area;
        bool beside;
    };
    const Place places[] = {{"top", Qt::TopToolBarArea, false},
                            {"left", Qt::LeftToolBarArea, true},
                            {"right", Qt::RightToolBarArea, true},
                            {"bottom", Qt::BottomToolBarArea, false}};
    for (const Place& place : places) {
        frame.addToolBar(place.area, menus);
        QCoreApplication::processEvents();
        EXPECT_TRUE(opens(Qt::Key_E, "&Edit", place.beside)) << place.what;
        EXPECT_TRUE(opens(Qt::Key_A, "&Attribute", place.beside)) << place.what;
    }

    ASSERT_TRUE(frame.restoreState(QByteArray::fromBase64(kFloatingMenuBar)));
    menus->show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    ASSERT_TRUE(menus->isFloating());
    EXPECT_TRUE(opens(Qt::Key_E, "&Edit", false)) << "floating";
    EXPECT_TRUE(opens(Qt::Key_A, "&Attribute", false)) << "floating";
}

TEST_F(MainFrameDocking, AMaximisedWindowComesBackMaximisedOverItsNormalPlace)
{
    frame.setGeometry(QRect(40, 50, 500, 400));
    frame.showMaximized();
    const MainWindowLayout layout = CaptureMainWindowLayout(frame);
    EXPECT_TRUE(layout.maximised);
    EXPECT_EQ(layout.geometry, QRect(40, 50, 500, 400));

    CMainFrame again;
    ShowMainWindowWhereItWas(again, layout, {});
    EXPECT_TRUE(again.isMaximized());
    again.showNormal();
    EXPECT_EQ(again.geometry(), QRect(40, 50, 500, 400));
}

// The monitor the window was on is gone: the window comes back on the screen
// there is, with its size when that fits.
TEST_F(MainFrameDocking, APlaceNoScreenShowsIsBroughtBack)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect gone(screen.right() + 500, screen.top(), 600, 400);
    CMainFrame again;
    ShowMainWindowWhereItWas(again, MainWindowLayout{gone, false, {}, std::nullopt}, {});
    EXPECT_EQ(again.size(), QSize(600, 400));
    EXPECT_TRUE(screen.contains(again.geometry()));
}

// Without a remembered layout the window is wide enough for the toolbars'
// row, each toolbar on a row of its own when the row is wider than the
// screen, or fills a screen too small for that.
TEST_F(MainFrameDocking, TheFirstStartShowsBothToolbarsWholeOrFillsTheScreen)
{
    const std::array<QToolBar*, 2> row{frame.GetStandardToolBar(), frame.GetAttributesToolBar()};
    const int rowWidth = row[0]->sizeHint().width() + row[1]->sizeHint().width();
    ShowMainWindowWhereItWas(frame, std::nullopt, row);
    QCoreApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int room = screen.width() - kWindowDecoration.width();
    EXPECT_TRUE(frame.toolBarBreak(row[0])) << "below the menu bar";
    EXPECT_EQ(frame.toolBarBreak(row[1]), rowWidth > room);
    if (frame.isMaximized()) {
        EXPECT_GT(std::max(row[0]->sizeHint().width(), row[1]->sizeHint().width()), room / 2);
        return;
    }
    EXPECT_TRUE(screen.contains(frame.geometry()));
    for (QToolBar* bar : row) {
        const auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        EXPECT_TRUE(more == nullptr || !more->isVisible()) << bar->objectName().toStdString();
    }
}

class MainWindowBetweenRuns : public vxtest::PreferencesTest {};

// The session stores the window's place at shut-down and the next one shows
// it there; a session whose window never showed stores nothing.
TEST_F(MainWindowBetweenRuns, TheNextSessionOpensWhereTheLastOneClosed)
{
    {
        CEditorSession unseen(false);
        unseen.ShutDown();
    }
    EXPECT_FALSE(LoadMainWindowLayout().has_value());
    {
        CEditorSession first(false);
        first.ShowMainFrame();
        CMainFrame& frame = first.GetMainFrame();
        frame.addToolBar(Qt::RightToolBarArea, frame.GetStandardToolBar());
        frame.showNormal();
        frame.setGeometry(QRect(10, 20, 700, 500));
        first.ShutDown();
    }
    ASSERT_TRUE(LoadMainWindowLayout().has_value());
    CEditorSession second(false);
    second.ShowMainFrame();
    CMainFrame& frame = second.GetMainFrame();
    EXPECT_EQ(frame.geometry(), QRect(10, 20, 700, 500));
    EXPECT_EQ(frame.toolBarArea(frame.GetStandardToolBar()), Qt::RightToolBarArea);
    second.ShutDown();
}

// Closing the window hides a floating bar (under X); the layout kept is the
// one the window had before it closed.
TEST_F(MainWindowBetweenRuns, AMenuBarFloatingAtTheCloseFloatsInViewNextTime)
{
    {
        CEditorSession first(false);
        first.ShowMainFrame();
        CMainFrame& frame = first.GetMainFrame();
        ASSERT_TRUE(frame.restoreState(QByteArray::fromBase64(kFloatingMenuBar)));
        frame.GetMenuToolBar()->show();
        ASSERT_TRUE(frame.GetMenuToolBar()->isFloating());
        EXPECT_TRUE(frame.close());
        // Under X the close hides the floating bar's own window as well.
        frame.GetMenuToolBar()->hide();
        first.ShutDown();
    }
    CEditorSession second(false);
    second.ShowMainFrame();
    CMainFrame& frame = second.GetMainFrame();
    EXPECT_TRUE(frame.GetMenuToolBar()->isFloating());
    EXPECT_TRUE(frame.GetMenuToolBar()->isVisible());
    second.ShutDown();
}

} // namespace
