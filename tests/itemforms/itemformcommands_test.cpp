#include "itemforms/itemformtestform.h"

#include "forms/columnsetdefaults.h"
#include "shell/ownercontextmenu.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include <filesystem>

namespace {

using vxtest::ItemFormTestForm;

constexpr Cmd kNameColumn = static_cast<Cmd>(33130);
constexpr Cmd kDisplayNameColumn = static_cast<Cmd>(33132);
constexpr Cmd kLinkColumn = static_cast<Cmd>(33146);

class ItemFormCommands : public vxtest::ItemFormTest {
protected:
    ItemFormCommands() : form(Context()) { form.SetItem(PumpHandle()); }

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
    QTimer::singleShot(0, [] {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QAction* remove = OwnerMenuAction(*qobject_cast<QMenu*>(popup), Cmd::Delete);
        ASSERT_NE(remove, nullptr);
        remove->trigger();
        popup->close();
    });
    const MenuEntry entries[] = {{Cmd::OpenClass}, {Cmd::Delete}};
    form.ShowContextMenu(entries);
    EXPECT_EQ(form.deleted, 1);
}

TEST_F(ItemFormCommands, PrintAsksFirstAndPrintsTheListOnTheSharedPrinter)
{
    for (const bool answer : {false, true}) {
        printing.answerPrint = answer;
        EXPECT_TRUE(StateOf(Cmd::Print).enabled);
        form.Execute(Cmd::Print);
        EXPECT_EQ(std::filesystem::exists(files.File("printed.pdf")), answer);
    }
    EXPECT_EQ(printing.printDialogs, 2);
    EXPECT_GT(QFileInfo(QString::fromStdString(files.File("printed.pdf"))).size(), 0);
}

TEST_F(ItemFormCommands, TheColumnTogglesOfTheKindAreDisabledForNameAndCheckedWhileShown)
{
    EXPECT_TRUE(form.Handles(kNameColumn));
    EXPECT_FALSE(form.Handles(kLinkColumn)) << "not a column of the class form";
    EXPECT_FALSE(StateOf(kNameColumn).enabled);
    EXPECT_TRUE(StateOf(kDisplayNameColumn).enabled);
    EXPECT_TRUE(StateOf(kDisplayNameColumn).checked);

    form.Execute(kDisplayNameColumn);
    EXPECT_EQ(form.list->ListColumnOfColumnId(2), -1);
    EXPECT_FALSE(StateOf(kDisplayNameColumn).checked);
    form.Execute(kDisplayNameColumn);
    EXPECT_NE(form.list->ListColumnOfColumnId(2), -1);
    EXPECT_TRUE(StateOf(kDisplayNameColumn).checked);

    form.Execute(kNameColumn);
    EXPECT_EQ(form.list->ListColumnOfColumnId(0), 0) << "the tree column stays";
}

TEST_F(ItemFormCommands, SaveColumnsStoresTheLayoutAndResetColumnsTakesItAway)
{
    const std::wstring group = ColumnKindGroup(ItemClass);
    form.Execute(kDisplayNameColumn);
    EXPECT_FALSE(settings->HasKindGroup(group));

    form.Execute(Cmd::SaveColumns);
    EXPECT_TRUE(settings->HasKindGroup(group));
    const CColumnSet& saved = columnSets->Get(ItemClass);
    EXPECT_FALSE(saved[*saved.IndexOfColumnId(2)].shown) << "the application's set follows";

    form.Execute(Cmd::ResetColumns);
    EXPECT_FALSE(settings->HasKindGroup(group));
    const CColumnSet& reset = columnSets->Get(ItemClass);
    EXPECT_TRUE(reset[*reset.IndexOfColumnId(2)].shown);
    EXPECT_EQ(form.list->ListColumnCount(), 14) << "every column again, and the filler";
}

TEST_F(ItemFormCommands, TheHeaderMenuListsTheKindsColumnsThenResetAndSave)
{
    form.Execute(kDisplayNameColumn);
    const std::unique_ptr<QMenu> menu = form.MakeHeaderMenu();
    QStringList texts;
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

// A form without a column set (as the binding form) has no list commands.
TEST_F(ItemFormCommands, AFormWithoutListHasNoListCommands)
{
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
