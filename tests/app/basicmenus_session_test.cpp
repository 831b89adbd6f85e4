#include "mainframemenustestsupport.h"

#include "app/frame/basicmenus.h"

#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>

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
