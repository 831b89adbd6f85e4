#pragma once

#include "shell/cmd.h"
#include "shell/icommandtarget.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <cstddef>
#include <map>

class QAction;

// Routes the main window's commands as the framework does: a command goes to
// the first of the active view, the library document, the main frame and the
// application that handles it, and a command nobody handles is disabled. Each
// id has one QAction, whose state the update pass computes from that target;
// triggering it runs the command only when the target still allows it.
class CommandRouter final : public QObject {
    Q_OBJECT

public:
    // In the order the router asks them.
    enum class Level : std::size_t { ActiveView, Document, Frame, Application };

    explicit CommandRouter(QObject* parent = nullptr);

    // Not owned; null takes the level's target away. The owner takes its
    // target away before it goes.
    void SetTarget(Level level, ICommandTarget* target);
    ICommandTarget* GetTarget(Level level) const { return targets_[static_cast<std::size_t>(level)]; }

    // The first target that handles the id; null when none does.
    ICommandTarget* TargetFor(Cmd id) const;
    // The handling target's state; disabled and unchecked when none handles it.
    CommandState StateOf(Cmd id) const;
    // Runs the command at its target when it is enabled now; false otherwise.
    bool Execute(Cmd id);

    // Routes the action's triggers to the id; the action stays its owner's.
    void AddAction(Cmd id, QAction* action);
    QAction* Action(Cmd id) const;

    // The update pass: every action's state computed again, now.
    void UpdateActions();
    // Asks for an update pass; a burst of requests makes one pass, run from
    // the event loop once the burst is over.
    void RequestUpdate();
    int GetUpdatePassCount() const { return updatePasses_; }

signals:
    // An update pass is over: what shows states beside the actions may ask
    // for them now.
    void actionsUpdated();

private:
    std::array<ICommandTarget*, 4> targets_{};
    std::map<Cmd, QPointer<QAction>> actions_;
    bool updatePending_ = false;
    int updatePasses_ = 0;
};
