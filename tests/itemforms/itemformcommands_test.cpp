/*
 * Checks how a form offers its commands: directly, through context and header menus, and for
 * printing and column layout. A command is a rule that fills a CommandState plus an action, and
 * the tests change the data the rule reads and then compare the state with what running the
 * command does. Column commands act on the form's own list first; saving and resetting also reach
 * the settings file and the application's column sets. Menus that block are driven by a zero timer
 * queued before they open.
 */
#include "itemforms/itemformtestform.h"

#include "shell/ownercontextmenu.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include <filesystem>

namespace {

using vxtest::ItemFormTestForm;

// Holds one class form showing Pump. The form is a member of the derived class, so the fixture it
// takes its context from is built before it and destroyed after it.
class ItemFormCommands : public vxtest::ItemFormTest {
protected:
    // These ids are 33130 plus the column id: Name is column 0 and Display Name column 2.
    static constexpr Cmd kNameColumn = static_cast<Cmd>(33130);
    static constexpr Cmd kDisplayNameColumn = static_cast<Cmd>(33132);
    static constexpr Cmd kLinkColumn = static_cast<Cmd>(33146);

    ItemFormCommands() : form(Context()) { form.SetItem(PumpHandle()); }

    // Starts from a fresh state on each call, so nothing carries over from an earlier query.
    CommandState StateOf(Cmd id)
    {
        CommandState state;
        form.Update(id, state);
        return state;
    }

    ItemFormTestForm form;
};

TEST_F(ItemFormCommands, ACommandRunsOnlyWhileItsRuleAllowsAndShowsTheRulesText)
{
    EXPECT_TRUE(form.Handles(Cmd::OpenClass));
    EXPECT_FALSE(form.Handles(Cmd::Cut));
    EXPECT_FALSE(StateOf(Cmd::Cut).enabled) << "not the form's";

    // openText is still empty, so the rule disables the command, and Execute must check that rule
    // itself rather than rely on a greyed menu entry.
    form.Execute(Cmd::OpenClass);
    EXPECT_EQ(form.opened, 0);
    EXPECT_FALSE(StateOf(Cmd::OpenClass).enabled);

    form.openText = L"Open Machine";
    EXPECT_TRUE(StateOf(Cmd::OpenClass).enabled);
    EXPECT_EQ(StateOf(Cmd::OpenClass).text, L"Open Machine");
    form.Execute(Cmd::OpenClass);
    EXPECT_EQ(form.opened, 1);
}

TEST_F(ItemFormCommands, AContextMenuShowsTheFormsStatesAndRunsTheChosenCommand)
{
    form.openText = L"Open Machine";
    // The entry's own text "&Open Class" gives way to the text from the rule. Delete is disabled
    // by its rule, as mayDelete is false, and Cut because the form does not handle it.
    const MenuEntry entries[] = {{Cmd::OpenClass, "&Open Class"}, kMenuSeparator, {Cmd::Delete}, {Cmd::Cut}};
    const std::unique_ptr<QMenu> menu = form.MakeContextMenu(entries);

    EXPECT_EQ(OwnerMenuAction(*menu, Cmd::OpenClass)->text(), QStringLiteral("Open Machine"));
    EXPECT_TRUE(OwnerMenuAction(*menu, Cmd::OpenClass)->isEnabled());
    EXPECT_FALSE(OwnerMenuAction(*menu, Cmd::Delete)->isEnabled());
    EXPECT_FALSE(OwnerMenuAction(*menu, Cmd::Cut)->isEnabled());
    OwnerMenuAction(*menu, Cmd::OpenClass)->trigger();
    EXPECT_EQ(form.opened, 1);
}

// The menu opens at the cursor and waits; the user picks Delete.
TEST_F(ItemFormCommands, ShowContextMenuOpensTheMenuAndRunsWhatIsPicked)
{
    form.mayDelete = true;
    // ShowContextMenu blocks in the menu's own event loop, so the pick has to be queued
    // beforehand; the timer fires once that loop is running.
    QTimer::singleShot(0, [] {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QAction* remove = OwnerMenuAction(*qobject_cast<QMenu*>(popup), Cmd::Delete);
        ASSERT_NE(remove, nullptr);
        remove->trigger();
        // trigger() runs the action but leaves the popup open, so closing it is what ends the
        // wait.
        popup->close();
    });
    const MenuEntry entries[] = {{Cmd::OpenClass}, {Cmd::Delete}};
    form.ShowContextMenu(entries);
    EXPECT_EQ(form.deleted, 1);
}

TEST_F(ItemFormCommands, PrintAsksFirstAndPrintsTheListOnTheSharedPrinter)
{
    // The refusal comes first: a file left by an accepted print would make the check for no file
    // fail.
    for (const bool answer : {false, true}) {
        printing.answerPrint = answer;
        EXPECT_TRUE(StateOf(Cmd::Print).enabled);
        form.Execute(Cmd::Print);
        EXPECT_EQ(std::filesystem::exists(fixture.File("print.pdf")), answer);
    }
    // One dialog per round, so the refused print asked as well.
    EXPECT_EQ(printing.printDialogs, 2);
    EXPECT_GT(QFileInfo(QString::fromStdString(fixture.File("print.pdf"))).size(), 0);
}

TEST_F(ItemFormCommands, TheColumnTogglesOfTheKindAreDisabledForNameAndCheckedWhileShown)
{
    EXPECT_TRUE(form.Handles(kNameColumn));
    EXPECT_FALSE(form.Handles(kLinkColumn)) << "not a column of the class form";
    EXPECT_FALSE(StateOf(kNameColumn).enabled);
    EXPECT_TRUE(StateOf(kDisplayNameColumn).enabled);
    EXPECT_TRUE(StateOf(kDisplayNameColumn).checked);

    // The same command hides the column and then shows it again; -1 means that the list has no
    // such column.
    form.Execute(kDisplayNameColumn);
    EXPECT_EQ(form.list->ListColumnOfColumnId(2), -1);
    EXPECT_FALSE(StateOf(kDisplayNameColumn).checked);
    form.Execute(kDisplayNameColumn);
    EXPECT_NE(form.list->ListColumnOfColumnId(2), -1);
    EXPECT_TRUE(StateOf(kDisplayNameColumn).checked);

    // Name's rule disables its toggle, so this does nothing.
    form.Execute(kNameColumn);
    EXPECT_EQ(form.list->ListColumnOfColumnId(0), 0) << "the tree column stays";
}

TEST_F(ItemFormCommands, SaveColumnsStoresTheLayoutAndResetColumnsTakesItAway)
{
    const QString insert = QStringLiteral("38.0/VXBXR/Settings/ClassColumns/Display Name/Insert");
    form.Execute(kDisplayNameColumn);
    // A toggle changes the open list alone; nothing is stored until Save Columns.
    EXPECT_FALSE(fixture.StoredColumns()->contains(insert));

    form.Execute(Cmd::SaveColumns);
    EXPECT_EQ(fixture.StoredColumns()->value(insert).toString(), QStringLiteral("0"));
    // The whole layout is written, not just the change: Type was not touched, yet its width is
    // stored.
    EXPECT_EQ(fixture.StoredColumns()->value(QStringLiteral("38.0/VXBXR/Settings/ClassColumns/Type/Width")).toString(),
              QStringLiteral("100"));
    const CColumnSet& saved = columnSets.Get(ItemClass);
    EXPECT_FALSE(saved[*saved.IndexOfColumnId(2)].shown) << "the application's set follows";

    // Reset has to undo three things, checked in turn: the stored values, the application's set
    // and the columns of the open list.
    form.Execute(Cmd::ResetColumns);
    EXPECT_FALSE(fixture.StoredColumns()->contains(insert));
    const CColumnSet& reset = columnSets.Get(ItemClass);
    EXPECT_TRUE(reset[*reset.IndexOfColumnId(2)].shown);
    EXPECT_EQ(form.list->ListColumnCount(), 14) << "every column again, and the filler";
}

TEST_F(ItemFormCommands, TheHeaderMenuListsTheKindsColumnsThenResetAndSave)
{
    // Hidden beforehand to show that a hidden column keeps its place in the menu, unchecked, and
    // can be brought back from there.
    form.Execute(kDisplayNameColumn);
    const std::unique_ptr<QMenu> menu = form.MakeHeaderMenu();
    QStringList texts;
    // actions() also returns separators, with empty text, so the exact comparison shows that there
    // are none: 13 columns and two commands.
    for (const QAction* action : menu->actions()) texts << action->text();
    EXPECT_EQ(texts, QStringList({"Name", "Source", "Display Name", "Description", "Category", "Disciplines", "Type",
                                  "Multiplicity", "Default Value", "Default Fixed", "Quantity Type", "Case Fixed",
                                  "Clone Fixed", "Reset Columns", "Save Columns"}));
    EXPECT_FALSE(OwnerMenuAction(*menu, kNameColumn)->isEnabled());
    EXPECT_FALSE(OwnerMenuAction(*menu, kDisplayNameColumn)->isChecked());
    EXPECT_TRUE(OwnerMenuAction(*menu, static_cast<Cmd>(33131))->isChecked());
    OwnerMenuAction(*menu, kDisplayNameColumn)->trigger();
    EXPECT_NE(form.list->ListColumnOfColumnId(2), -1);
}

// The enumeration form's list has its columns and Print, but no column
// commands and no header menu.
TEST_F(ItemFormCommands, AnEnumerationKindHasNoColumnCommandsAndNoHeaderMenu)
{
    ItemFormTestForm options(Context(), ItemEnumeration);
    options.SetItem(fixture.Handle(*fixture.Enumeration(L"Colour")));
    EXPECT_EQ(options.windowTitle(), QStringLiteral("Colour"));
    // The + 1 is the filler, as Context() asks for fixed column scrolling by default.
    EXPECT_EQ(static_cast<std::size_t>(options.list->ListColumnCount()), columnSets.Get(ItemEnumeration).Count() + 1);
    EXPECT_TRUE(options.Handles(Cmd::Print));
    for (const Cmd id : {Cmd::SaveColumns, Cmd::ResetColumns, kNameColumn}) EXPECT_FALSE(options.Handles(id));

    bool popped = false;
    // Should a menu open after all, the timer fires inside its loop, notes it and closes it, so
    // the test fails instead of hanging.
    QTimer::singleShot(0, [&popped] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popped = true;
            popup->close();
        }
    });
    options.ShowHeaderMenu();
    // With no menu to run the timer, this does it, while popped is still in scope.
    QCoreApplication::processEvents();
    EXPECT_FALSE(popped);
}

// A form without a column set (as the binding form) has no list commands.
TEST_F(ItemFormCommands, AFormWithoutListHasNoListCommands)
{
    // A form whose List() is null. AddThem makes the protected AddListCommands callable, which
    // must then add nothing, not even Print; the title is still set.
    class PlainForm final : public CItemForm {
    public:
        using CItemForm::CItemForm;
        CTreeList* List() override { return nullptr; }
        void AddThem() { AddListCommands(); }

    protected:
        std::wstring Title() const override { return L"plain"; }
        void Fill() override {}
        void OnHint(const UpdateHint&) override {}
    };
    PlainForm plain(Context(), ItemLibrary);
    plain.AddThem();
    plain.SetItem(PumpHandle());
    for (const Cmd id : {Cmd::Print, Cmd::SaveColumns, Cmd::ResetColumns, kDisplayNameColumn}) {
        EXPECT_FALSE(plain.Handles(id));
    }
    EXPECT_EQ(plain.windowTitle(), QStringLiteral("plain"));
}

} // namespace
