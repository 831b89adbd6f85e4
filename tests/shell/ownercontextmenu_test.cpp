/*
 * Builds context menus from entry lists and a command owner, then checks the resulting Qt actions.
 * While a menu is built, the owner's state for a command it takes decides enabling, check mark
 * and, if set, the text. Choosing an entry consults the owner again before the command runs. Each
 * test declares its owner before the menu, so the owner outlives the actions that refer to it.
 */
#include "shell/icommandtarget.h"
#include "shell/menuentry.h"
#include "shell/ownercontextmenu.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Takes Copy while it has a selection and Clear Output always; Paste is not its.
class LogOwner final : public ICommandTarget {
public:
    bool Handles(Cmd id) const override { return id == Cmd::Copy || id == Cmd::ClearOutput; }
    void Update(Cmd id, CommandState& state) const override
    {
        // Clear Output keeps the state it was passed, which the first test expects to be enabled.
        if (id == Cmd::Copy) state.enabled = hasSelection;
    }
    void Execute(Cmd id) override { ran.push_back(id); }
    bool hasSelection = false;
    std::vector<Cmd> ran;
};

TEST(OwnerContextMenu, ShowsTheEntriesTextsSeparatorsAndTheOwnersStates)
{
    LogOwner owner;
    // An entry without a text of its own shows the command's, as Clear Output and Paste do below.
    // The separator is an action too, hence four.
    const MenuEntry entries[] = {{Cmd::Copy, "Copy"}, kMenuSeparator, {Cmd::ClearOutput}, {Cmd::Paste}};
    const std::unique_ptr<QMenu> menu = BuildOwnerContextMenu(owner, entries, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Copy"));
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), QStringLiteral("Clear Output"));
    EXPECT_EQ(actions[3]->text(), QStringLiteral("&Paste\tCtrl+V"));
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_TRUE(actions[2]->isEnabled());
    EXPECT_FALSE(actions[3]->isEnabled()) << "the owner does not take Paste";
    EXPECT_EQ(OwnerMenuAction(*menu, Cmd::ClearOutput), actions[2]);
    EXPECT_EQ(OwnerMenuAction(*menu, Cmd::Cut), nullptr);
}

TEST(OwnerContextMenu, AChosenEntryRunsOnlyWhenTheOwnerStillAgrees)
{
    LogOwner owner;
    // Copy must be enabled while the menu is built: Qt does not trigger a disabled action, so
    // otherwise the test would pass without the owner being asked again.
    owner.hasSelection = true;
    const MenuEntry entries[] = {{Cmd::Copy}, {Cmd::ClearOutput}};
    const std::unique_ptr<QMenu> menu = BuildOwnerContextMenu(owner, entries, nullptr);
    owner.hasSelection = false;
    OwnerMenuAction(*menu, Cmd::Copy)->trigger();
    OwnerMenuAction(*menu, Cmd::ClearOutput)->trigger();
    EXPECT_EQ(owner.ran, std::vector<Cmd>{Cmd::ClearOutput});
}

// A form's owner that names Open Class after the row and checks the column
// toggle 33132 while its column shows.
class FormOwner final : public ICommandTarget {
public:
    bool Handles(Cmd id) const override { return id == Cmd::OpenClass || id == kDisplayNameColumn; }
    void Update(Cmd id, CommandState& state) const override
    {
        // An empty text leaves the entry's own in place, as the first round of the test below
        // shows.
        if (id == Cmd::OpenClass) state.text = openText;
        if (id == kDisplayNameColumn) state.checked = columnShown;
    }
    void Execute(Cmd) override {}

    static constexpr Cmd kDisplayNameColumn = static_cast<Cmd>(33132);
    std::wstring openText;
    bool columnShown = false;
};

TEST(OwnerContextMenu, AStatesTextAndCheckOverrideTheEntrys)
{
    FormOwner owner;
    const MenuEntry entries[] = {{Cmd::OpenClass, "&Open Class"}, {FormOwner::kDisplayNameColumn, "Display Name"}};
    for (const bool named : {false, true}) {
        owner.openText = named ? L"Open Equipment" : L"";
        owner.columnShown = named;
        // Built anew in each round, so that the menu takes up the owner's changed state.
        const std::unique_ptr<QMenu> menu = BuildOwnerContextMenu(owner, entries, nullptr);
        EXPECT_EQ(OwnerMenuAction(*menu, Cmd::OpenClass)->text(),
                  named ? QStringLiteral("Open Equipment") : QStringLiteral("&Open Class"));
        const QAction* column = OwnerMenuAction(*menu, FormOwner::kDisplayNameColumn);
        EXPECT_EQ(column->text(), QStringLiteral("Display Name"));
        EXPECT_EQ(column->isChecked(), named);
        EXPECT_FALSE(OwnerMenuAction(*menu, Cmd::OpenClass)->isChecked());
    }
}

} // namespace
