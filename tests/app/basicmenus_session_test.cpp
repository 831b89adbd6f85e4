#include "mainframemenustestsupport.h"

#include "itemdialogsession.h"

#include "app/frame/basicmenus.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>
#include <chrono>

namespace {

// The editor's shortened menus as a user opens them, offscreen.
class BasicMenusSession : public vxtest::MenuSessionTest {
protected:
    BasicMenus& Menus() { return Frame().GetBasicMenus(); }

    // The menu as the user opens it from its title.
    QMenu* PopUp(const char* title)
    {
        Frame().show();
        QMenu* menu = Frame().GetMenu(title);
        menu->popup(Frame().mapToGlobal(QPoint(10, 30)));
        QCoreApplication::processEvents();
        return menu;
    }
    void Click(QMenu& menu, QAction* entry)
    {
        const QPoint at = menu.actionGeometry(entry).center();
        QTest::mouseMove(&menu, at);
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }
    bool Shows(const QMenu& menu, Cmd id) { return menu.actions().contains(Action(id)); }
    void Restart()
    {
        editor->ShutDown();
        editor.reset();
        editor = std::make_unique<CEditorSession>(false, &dialogs);
    }
};

TEST_F(BasicMenusSession, AMenuOpensWithItsBasicCommandsAndItsLastEntryShowsItWhole)
{
    QMenu* file = PopUp("&File");
    ASSERT_TRUE(file->isVisible());
    for (const Cmd id : {Cmd::New, Cmd::Open, Cmd::Save, Cmd::Print, Cmd::Exit}) EXPECT_TRUE(Shows(*file, id));
    EXPECT_FALSE(Shows(*file, Cmd::Close));
    EXPECT_FALSE(Shows(*file, Cmd::LibraryProperties));
    QAction* full = Menus().FullMenuEntry(*file);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(file->actions().back(), full);
    EXPECT_EQ(full->text(), "Show Full Menu");

    Click(*file, full);

    EXPECT_TRUE(file->isVisible()) << "the menu stays open, whole";
    EXPECT_TRUE(Shows(*file, Cmd::Close));
    EXPECT_TRUE(Shows(*file, Cmd::LibraryProperties));
    EXPECT_EQ(Menus().FullMenuEntry(*file), nullptr);
    file->hide();
}

// Whoever fills or looks into a closed menu finds it whole; the Toolbars
// submenu, the frame's own list, always opens whole.
TEST_F(BasicMenusSession, AClosedMenuHoldsEveryEntryAndTheToolbarsMenuOpensWhole)
{
    QMenu* tools = PopUp("&Tools");
    EXPECT_FALSE(Shows(*tools, Cmd::CheckLibrary));
    tools->hide();
    EXPECT_TRUE(Shows(*tools, Cmd::CheckLibrary));
    EXPECT_EQ(Menus().FullMenuEntry(*tools), nullptr);

    QMenu* view = PopUp("&View");
    QMenu* toolbars = view->findChild<QMenu*>(QStringLiteral("Toolbars"));
    ASSERT_NE(toolbars, nullptr);
    EXPECT_TRUE(view->actions().contains(toolbars->menuAction())) << "it stands for a basic command";
    EXPECT_FALSE(Shows(*view, Cmd::Output));
    toolbars->popup(Frame().mapToGlobal(QPoint(60, 60)));
    QCoreApplication::processEvents();
    EXPECT_EQ(toolbars->actions().size(), 4);
    EXPECT_EQ(Menus().FullMenuEntry(*toolbars), nullptr);
    toolbars->hide();
    view->hide();
}

TEST_F(BasicMenusSession, ACommandChosenFromAMenuShowsInItFromThenOnAlsoAfterARestart)
{
    QMenu* view = PopUp("&View");
    ASSERT_FALSE(Shows(*view, Cmd::StatusBar));
    Click(*view, Menus().FullMenuEntry(*view));
    const bool barShown = Frame().statusBar()->isVisibleTo(&Frame());
    Click(*view, Action(Cmd::StatusBar));
    EXPECT_FALSE(view->isVisible());
    EXPECT_NE(Frame().statusBar()->isVisibleTo(&Frame()), barShown) << "the entry ran";
    EXPECT_EQ(Menus().UsedCommands(), std::vector<Cmd>{Cmd::StatusBar});

    view = PopUp("&View");
    EXPECT_TRUE(Shows(*view, Cmd::StatusBar));
    EXPECT_FALSE(Shows(*view, Cmd::Output));
    view->hide();

    Restart();
    view = PopUp("&View");
    EXPECT_TRUE(Shows(*view, Cmd::StatusBar));
    EXPECT_NE(Menus().FullMenuEntry(*view), nullptr);
    view->hide();
}

TEST_F(BasicMenusSession, AnOpenMenuShowsWholeAfterAPause)
{
    Menus().SetFullMenuPause(std::chrono::milliseconds(1));
    QMenu* edit = PopUp("&Edit");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Menus().FullMenuEntry(*edit) == nullptr; }, 5000));
    EXPECT_TRUE(edit->isVisible());
    EXPECT_TRUE(Shows(*edit, Cmd::Copy));
    edit->hide();
}

// An open submenu keeps its menu as it is, so that its entry stays where the
// submenu hangs.
TEST_F(BasicMenusSession, AMenuWithAnOpenSubmenuWaitsForItToClose)
{
    Menus().SetFullMenuPause(std::chrono::milliseconds(20));
    QMenu* file = PopUp("&File");
    QMenu* import = file->findChild<QMenu*>(QStringLiteral("Import"));
    ASSERT_NE(import, nullptr);
    import->popup(Frame().mapToGlobal(QPoint(200, 100)));
    QTest::qWait(200);
    EXPECT_NE(Menus().FullMenuEntry(*file), nullptr);
    EXPECT_FALSE(Shows(*file, Cmd::Close));

    import->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Menus().FullMenuEntry(*file) == nullptr; }, 5000));
    EXPECT_TRUE(Shows(*file, Cmd::Close));
    file->hide();
}

// The pointer moving over the menu is the user still choosing: the menu
// shows whole only after the pause counted from the last move.
TEST_F(BasicMenusSession, AMenuStaysShortWhileThePointerMovesAndShowsWholeAfterAPauseWithoutMoves)
{
    // Long beside the moves' 20 ms, so that a slow machine keeps them within it.
    const std::chrono::milliseconds pause(1000);
    Menus().SetFullMenuPause(pause);
    QMenu* edit = PopUp("&Edit");
    ASSERT_NE(Menus().FullMenuEntry(*edit), nullptr);
    const QRect entries = edit->rect().adjusted(4, 4, -4, -4);
    QElapsedTimer moving;
    moving.start();
    for (int step = 0; moving.elapsed() < 2 * pause.count(); ++step) {
        QTest::mouseMove(edit, QPoint(entries.left() + step % 2 * 10, entries.top() + step % entries.height()));
        QTest::qWait(20);
        ASSERT_NE(Menus().FullMenuEntry(*edit), nullptr) << "shown whole after " << moving.elapsed() << " ms of moves";
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return Menus().FullMenuEntry(*edit) == nullptr; }, 5000));
    EXPECT_TRUE(Shows(*edit, Cmd::Copy));
    edit->hide();
}

// Check Library's entry is hidden in the shortened Tools menu; its key runs it.
TEST_F(BasicMenusSession, TheKeysOfHiddenEntriesWork)
{
    doctest::PumpFiles files;
    Open(files.Path("Pumps.vxcl"));
    QMenu* tools = PopUp("&Tools");
    ASSERT_FALSE(Shows(*tools, Cmd::CheckLibrary));
    tools->hide();
    if (!ShowActive()) GTEST_SKIP() << "the platform does not activate windows";
    editor->GetOutputBar().ClearReportList();
    Press(Qt::Key_F7, Qt::ControlModifier);
    EXPECT_FALSE(editor->GetOutputBar().GetReportInfo().GetEntries().empty());
}

} // namespace

namespace {

// The menus as the keyboard opens them from the window: Alt and the menu's
// key, then an entry's key.
class BasicMenusByKeys : public BasicMenusSession {
protected:
    void SetUp() override
    {
        Open(files.Path("Pumps.vxcl"));
        if (!ShowActive()) GTEST_SKIP() << "the platform does not activate windows";
    }
    // The menu Alt and its key opened, shortened; null when none opened.
    QMenu* OpenByKey(Qt::Key key)
    {
        Press(key, Qt::AltModifier);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    void Type(QMenu& menu, Qt::Key key)
    {
        QTest::keyClick(&menu, key);
        QCoreApplication::processEvents();
    }

    doctest::PumpFiles files;
};

// Alt+F then L, Alt+E then D, Alt+F then C: each entry hidden in its
// shortened menu, each run by its key.
TEST_F(BasicMenusByKeys, TheAccessKeyOfAHiddenEntryShowsTheMenuWholeAndRunsTheEntry)
{
    QMenu* file = OpenByKey(Qt::Key_F);
    ASSERT_EQ(file, Frame().GetMenu("&File"));
    ASSERT_FALSE(Shows(*file, Cmd::LibraryProperties));
    Type(*file, Qt::Key_L);
    EXPECT_FALSE(file->isVisible());
    ASSERT_EQ(dialogs.itemRequests.size(), 1u) << "Library Properties ran";
    EXPECT_EQ(dialogs.itemRequests[0].kind, ItemLibrary);

    vxtest::SelectTreeNode(*editor, QStringLiteral("Pump"));
    prompt.answers = {PromptAnswer::No};
    QMenu* edit = OpenByKey(Qt::Key_E);
    ASSERT_EQ(edit, Frame().GetMenu("&Edit"));
    ASSERT_FALSE(Shows(*edit, Cmd::Delete));
    Type(*edit, Qt::Key_D);
    ASSERT_EQ(prompt.asked.size(), 1u) << "Delete ran";
    EXPECT_EQ(prompt.asked[0].caption, L"Delete Class");

    // The closed menu keeps the keyboard on some platforms.
    ASSERT_TRUE(ShowActive());
    file = OpenByKey(Qt::Key_F);
    ASSERT_NE(file, nullptr);
    ASSERT_FALSE(Shows(*file, Cmd::Close));
    Type(*file, Qt::Key_C);
    EXPECT_EQ(Document(), nullptr) << "Close ran";
}

// The key of an entry the shortened menu shows works there, the menu short.
TEST_F(BasicMenusByKeys, TheKeyOfAShownEntryLeavesTheMenuShort)
{
    QMenu* file = OpenByKey(Qt::Key_F);
    ASSERT_NE(file, nullptr);
    Type(*file, Qt::Key_I);
    QMenu* import = file->findChild<QMenu*>(QStringLiteral("Import"));
    EXPECT_EQ(QApplication::activePopupWidget(), import);
    EXPECT_NE(Menus().FullMenuEntry(*file), nullptr);
    EXPECT_FALSE(Shows(*file, Cmd::Close));
    import->hide();
    file->hide();
}

// The status bar tells what "Show Full Menu" does while it is highlighted,
// and no longer once the menu has closed.
TEST_F(BasicMenusByKeys, TheStatusTipOfShowFullMenuGoesWithTheMenu)
{
    QMenu* file = OpenByKey(Qt::Key_F);
    ASSERT_NE(file, nullptr);
    QAction* full = Menus().FullMenuEntry(*file);
    ASSERT_NE(full, nullptr);
    const QPoint at = file->actionGeometry(full).center();
    QTest::mouseMove(file, at - QPoint(0, 20));
    QTest::mouseMove(file, at);
    ASSERT_EQ(file->activeAction(), full);
    EXPECT_EQ(Frame().statusBar()->currentMessage(), QStringLiteral("Shows every entry of the menu"));
    Type(*file, Qt::Key_Escape);
    EXPECT_FALSE(file->isVisible());
    EXPECT_EQ(Frame().statusBar()->currentMessage(), QString());
}

} // namespace
