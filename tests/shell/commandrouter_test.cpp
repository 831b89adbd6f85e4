#include "shell/commandrouter.h"
#include "shell/shortcutoverridefilter.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

// A target that handles a fixed set of ids, with rules set by the test, and
// records what it ran.
class FakeTarget final : public ICommandTarget {
public:
    explicit FakeTarget(std::set<Cmd> ids) : handled(std::move(ids)) {}

    bool Handles(Cmd id) const override { return handled.count(id) != 0; }
    void Update(Cmd id, CommandState& state) const override
    {
        state.enabled = disabled.count(id) == 0;
        state.checked = checked.count(id) != 0;
    }
    void Execute(Cmd id) override { executed.push_back(id); }

    std::set<Cmd> handled;
    std::set<Cmd> disabled;
    std::set<Cmd> checked;
    std::vector<Cmd> executed;
};

// A form as the active view takes Copy and Cut, the document Close and Save,
// the frame Copy, Delete and Cut (its own and those it forwards to the pane),
// the application New and Open.
class Routing : public ::testing::Test {
protected:
    Routing()
    {
        router.SetTarget(CommandRouter::Level::ActiveView, &view);
        router.SetTarget(CommandRouter::Level::Document, &document);
        router.SetTarget(CommandRouter::Level::Frame, &frame);
        router.SetTarget(CommandRouter::Level::Application, &application);
    }

    FakeTarget view{{Cmd::Copy, Cmd::Cut}};
    FakeTarget document{{Cmd::Close, Cmd::Save}};
    FakeTarget frame{{Cmd::Copy, Cmd::Delete, Cmd::Cut}};
    FakeTarget application{{Cmd::New, Cmd::Open}};
    CommandRouter router;
};

TEST_F(Routing, FirstTargetThatHandlesAnIdTakesIt)
{
    struct Case {
        Cmd id;
        const ICommandTarget* target;
    };
    const Case cases[] = {
        {Cmd::Copy, &view},      {Cmd::Cut, &view},      {Cmd::Save, &document}, {Cmd::Delete, &frame},
        {Cmd::New, &application}, {Cmd::Undo, nullptr}, {Cmd::Redo, nullptr},
    };
    for (const Case& run : cases) {
        EXPECT_EQ(router.TargetFor(run.id), run.target) << static_cast<int>(run.id);
    }
}

// The view's Copy never reaches the frame, even when the view disables it.
TEST_F(Routing, TheActiveViewsIdNeverReachesTheFrame)
{
    EXPECT_TRUE(router.Execute(Cmd::Copy));
    view.disabled.insert(Cmd::Copy);
    EXPECT_FALSE(router.StateOf(Cmd::Copy).enabled);
    EXPECT_FALSE(router.Execute(Cmd::Copy));

    EXPECT_EQ(view.executed, std::vector<Cmd>{Cmd::Copy});
    EXPECT_TRUE(frame.executed.empty());
}

// Without an active view the frame's handler takes the id.
TEST_F(Routing, WithoutAnActiveViewTheFrameTakesTheId)
{
    router.SetTarget(CommandRouter::Level::ActiveView, nullptr);
    EXPECT_TRUE(router.Execute(Cmd::Copy));
    EXPECT_EQ(frame.executed, std::vector<Cmd>{Cmd::Copy});
}

// Nobody handles Undo: it is disabled and runs nothing, until an active view
// (a results view) handles it.
TEST_F(Routing, AnUnhandledIdIsDisabled)
{
    EXPECT_FALSE(router.StateOf(Cmd::Undo).enabled);
    EXPECT_FALSE(router.Execute(Cmd::Undo));

    FakeTarget resultsView{{Cmd::Undo, Cmd::Redo}};
    router.SetTarget(CommandRouter::Level::ActiveView, &resultsView);
    EXPECT_TRUE(router.StateOf(Cmd::Undo).enabled);
    EXPECT_TRUE(router.Execute(Cmd::Undo));
    EXPECT_EQ(resultsView.executed, std::vector<Cmd>{Cmd::Undo});
}

// The pass gives each action its target's state; a trigger of an action whose
// rule failed since the last pass runs nothing.
TEST_F(Routing, UpdatePassSetsActionsAndTriggersRecheckTheRule)
{
    QAction save;
    QAction undo;
    QAction output;
    output.setCheckable(true);
    router.AddAction(Cmd::Save, &save);
    router.AddAction(Cmd::Undo, &undo);
    router.AddAction(Cmd::Output, &output);
    FakeTarget frameWithPanes{{Cmd::Output}};
    frameWithPanes.checked.insert(Cmd::Output);
    router.SetTarget(CommandRouter::Level::Frame, &frameWithPanes);

    router.UpdateActions();

    EXPECT_TRUE(save.isEnabled());
    EXPECT_FALSE(undo.isEnabled());
    EXPECT_TRUE(output.isChecked());
    document.disabled.insert(Cmd::Save);  // stale: the action still shows enabled
    save.trigger();
    EXPECT_TRUE(document.executed.empty());
    EXPECT_EQ(router.Action(Cmd::Save), &save);
    EXPECT_EQ(router.Action(Cmd::Copy), nullptr);
}

// A burst of requests makes one pass, from the event loop.
TEST_F(Routing, RequestsAreCoalescedIntoOnePass)
{
    QCoreApplication::processEvents();
    const int before = router.GetUpdatePassCount();
    for (int i = 0; i < 5; ++i) router.RequestUpdate();
    EXPECT_EQ(router.GetUpdatePassCount(), before);

    QCoreApplication::processEvents();

    EXPECT_EQ(router.GetUpdatePassCount(), before + 1);
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool log;
    bool tree;
};

// Which keys each control takes before the window's shortcuts.
TEST(ShortcutOverrideKeys, LogTakesCtrlKeysTreeTakesDeleteAndEscape)
{
    const KeyCase cases[] = {
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, true, false},
        {"Ctrl+Shift+F", Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier, true, false},
        {"Ctrl alone", Qt::Key_Control, Qt::ControlModifier, false, false},
        {"S", Qt::Key_S, Qt::NoModifier, false, false},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, false, true},
        {"keypad Delete", Qt::Key_Delete, Qt::KeypadModifier, false, true},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, false, true},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, false, false},
        {"F2", Qt::Key_F2, Qt::NoModifier, false, false},
    };
    for (const KeyCase& run : cases) {
        const QKeyEvent key(QEvent::ShortcutOverride, run.key, run.modifiers);
        EXPECT_EQ(ShortcutOverrideFilter::IsCtrlKey(key), run.log) << run.name;
        EXPECT_EQ(ShortcutOverrideFilter::IsDeleteOrEscape(key), run.tree) << run.name;
    }
}

// A window with the log, the tree and a button, and window-wide Save (Ctrl+S)
// and Delete keys routed to a fake frame.
class FocusedKeys : public ::testing::Test {
protected:
    FocusedKeys()
    {
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        log = new QTextEdit;
        log->setReadOnly(true);
        tree = new QTreeView;
        button = new QPushButton(QStringLiteral("Other"));
        layout->addWidget(log);
        layout->addWidget(tree);
        layout->addWidget(button);
        window.setCentralWidget(central);
        ShortcutOverrideFilter::InstallForLog(*log);
        ShortcutOverrideFilter::InstallForTree(*tree);
        AddKey(Cmd::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
        AddKey(Cmd::Delete, QKeySequence(Qt::Key_Delete));
        router.SetTarget(CommandRouter::Level::Frame, &frame);
        window.show();
        window.activateWindow();
        active = QTest::qWaitForWindowActive(&window);
        router.UpdateActions();
    }

    void AddKey(Cmd id, const QKeySequence& keys)
    {
        auto* action = new QAction(&window);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
        router.AddAction(id, action);
    }

    // A real key press on the control, as the window delivers it.
    void Press(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        control->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(control, key, modifiers);
    }

    // The override event alone, as the shortcut map sends it first.
    static bool TakesFirst(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(QEvent::ShortcutOverride, key, modifiers);
        event.ignore();
        QCoreApplication::sendEvent(control, &event);
        return event.isAccepted();
    }

    FakeTarget frame{{Cmd::Save, Cmd::Delete}};
    CommandRouter router;
    QMainWindow window;
    QTextEdit* log = nullptr;
    QTreeView* tree = nullptr;
    QPushButton* button = nullptr;
    bool active = false;
};

TEST_F(FocusedKeys, FocusedControlsTakeTheirKeysFirst)
{
    EXPECT_TRUE(TakesFirst(log, Qt::Key_S, Qt::ControlModifier));
    EXPECT_TRUE(TakesFirst(tree, Qt::Key_Delete, Qt::NoModifier));
    EXPECT_TRUE(TakesFirst(tree, Qt::Key_Escape, Qt::NoModifier));
}

TEST_F(FocusedKeys, CtrlSInTheLogAndDeleteInTheTreeRunNothing)
{
    ASSERT_TRUE(active) << "the window did not become active";
    Press(log, Qt::Key_S, Qt::ControlModifier);
    Press(tree, Qt::Key_Delete, Qt::NoModifier);
    EXPECT_TRUE(frame.executed.empty());

    // The same keys with the focus elsewhere run the commands.
    Press(button, Qt::Key_S, Qt::ControlModifier);
    Press(button, Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(frame.executed, (std::vector<Cmd>{Cmd::Save, Cmd::Delete}));
}

} // namespace
