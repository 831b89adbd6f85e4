/*
 * Checks how rows of the command table become Qt actions and how a router keeps those actions in
 * step with its targets. MakeCommandAction builds an action from one row, and AddCommandActions
 * does so for the table and makes them reachable through the router. A test sets a target and
 * calls UpdateActions before it reads any state that depends on the target. Targets are local
 * objects, taken out of the router again before a test ends.
 */
#include "shell/commandaction.h"
#include "shell/commandrouter.h"
#include "shell/commandtable.h"
#include "shell/icommandtarget.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CommandAction, TakesTheRowsTextPromptKeysAndCheckMode)
{
    struct Case {
        Cmd id;
        const char* text;
        const char* statusTip;
        QList<QKeySequence> keys;
        bool checkable;
    };
    const Case cases[] = {
        {Cmd::Find, "&Find...", "Find the specified text", {QKeySequence(Qt::CTRL | Qt::Key_F)}, false},
        {Cmd::OpenResultsView, "&Open Results View", "Copy results into a results view", {}, false},
        {Cmd::Paste,
         "&Paste",
         "",
         {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
         false},
        {Cmd::CheckLibrary, "&Check Library", "", {QKeySequence(Qt::CTRL | Qt::Key_F7)}, false},
        {Cmd::AttributesToolbar, "Attributes Toolbar", "", {}, true},
    };
    // Parent of the actions made below; Qt deletes them along with it, so nothing here has to free
    // them.
    QObject owner;
    for (const Case& c : cases) {
        const QAction* action = MakeCommandAction(*FindCommand(c.id), &owner);
        EXPECT_EQ(action->parent(), &owner);
        EXPECT_EQ(action->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(action->statusTip(), QString::fromUtf8(c.statusTip));
        // The lists are compared in order, so Paste must have Ctrl+V first and Shift+Insert
        // second.
        EXPECT_EQ(action->shortcuts(), c.keys) << c.text;
        EXPECT_EQ(action->isCheckable(), c.checkable) << c.text;
    }
}

TEST(CommandAction, ThePromptAfterALineBreakIsTheToolTip)
{
    QObject owner;
    // The same row gives the longer "Find the specified text" as its status tip, so the two parts
    // of the prompt must not be mixed up.
    EXPECT_EQ(MakeCommandAction(*FindCommand(Cmd::Find), &owner)->toolTip(), QStringLiteral("Find"));
}

// Handles a single command, so that the other actions must come out disabled. Update sets just the
// check mark, yet the action is expected to be enabled: a handled command counts as enabled unless
// its target says otherwise.
class ToolbarSwitch final : public ICommandTarget {
public:
    bool Handles(Cmd id) const override { return id == Cmd::StandardToolbar; }
    void Update(Cmd, CommandState& state) const override { state.checked = shown; }
    void Execute(Cmd) override { shown = !shown; }
    bool shown = true;
};

TEST(CommandAction, EveryRowGetsARoutedAction)
{
    QObject owner;
    CommandRouter router;
    AddCommandActions(router, owner);
    ToolbarSwitch target;
    router.SetTarget(CommandRouter::Level::Frame, &target);
    router.UpdateActions();

    for (const CommandInfo& command : kCommandTable) {
        const QAction* action = router.Action(command.id);
        ASSERT_NE(action, nullptr) << std::string(command.name);
        EXPECT_EQ(action->parent(), &owner);
        EXPECT_EQ(action->isEnabled(), command.id == Cmd::StandardToolbar) << std::string(command.name);
    }
    QAction* standard = router.Action(Cmd::StandardToolbar);
    EXPECT_TRUE(standard->isChecked());
    // Goes through the router to Execute, which flips shown; the check mark is read only after the
    // next UpdateActions has asked the target again.
    standard->trigger();
    EXPECT_FALSE(target.shown);
    router.UpdateActions();
    EXPECT_FALSE(standard->isChecked());
    // The target is declared after the router and so destroyed before it; this keeps the router
    // from holding a dangling pointer.
    router.SetTarget(CommandRouter::Level::Frame, nullptr);
}

// Open Class names what it opens while there is something to open; without,
// the entry reads as the table has it again.
class ClassOpener final : public ICommandTarget {
public:
    bool Handles(Cmd id) const override { return id == Cmd::OpenClass; }
    void Update(Cmd, CommandState& state) const override
    {
        // An empty text asks for no text of its own, and the same emptiness disables the command,
        // so one field drives both checks below.
        state.text = text;
        state.enabled = !text.empty();
    }
    void Execute(Cmd) override {}
    std::wstring text;
};

TEST(CommandAction, AStateWithATextShowsItUntilAStateWithoutOne)
{
    QObject owner;
    CommandRouter router;
    AddCommandActions(router, owner);
    ClassOpener view;
    router.SetTarget(CommandRouter::Level::ActiveView, &view);
    // Read before the first update, while the action still has its text from the table.
    const QString own = router.Action(Cmd::OpenClass)->text();

    // The order matters, since each case starts from the text the one before left: the empty ones
    // must bring the table's text back. What follows a tab is not shown, so "Open Pump\tCtrl+O"
    // reads "Open Pump".
    const struct {
        std::wstring text;
        QString shown;
    } cases[] = {
        {L"Open Pump", QStringLiteral("Open Pump")},
        {L"Open Pump\tCtrl+O", QStringLiteral("Open Pump")},
        {L"", own},
        {L"Open \u00c4rger", QString::fromUtf8("Open \u00c4rger")},
        {L"", own},
    };
    for (const auto& c : cases) {
        view.text = c.text;
        router.UpdateActions();
        EXPECT_EQ(router.Action(Cmd::OpenClass)->text(), c.shown);
        EXPECT_EQ(router.Action(Cmd::OpenClass)->isEnabled(), !c.text.empty());
    }
    EXPECT_EQ(own, QStringLiteral("&Open Class"));
    router.SetTarget(CommandRouter::Level::ActiveView, nullptr);
}

} // namespace
