/*
 * Asks the targets in level order who takes a command, and uses that answer both to run commands
 * and to show their state on the actions. A trigger goes through Execute, which asks the target
 * for its state again before running. Changes of target, focus or actions and each executed
 * command end in RequestUpdate, which queues one UpdateActions pass on the event loop.
 */
#include "shell/commandrouter.h"

#include "shell/commandaction.h"

#include "platform/errorinfo.h"

#include <QAction>
#include <QApplication>
#include <QMetaObject>
#include <QWidget>

CommandRouter::CommandRouter(QObject* parent) : QObject(parent)
{
    // A focus change can change the active view's commands and the pane's
    // selection, as the framework's idle update would notice.
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        connect(application, &QApplication::focusChanged, this, &CommandRouter::RequestUpdate);
    }
}

void CommandRouter::SetTarget(Level level, ICommandTarget* target)
{
    targets_[static_cast<std::size_t>(level)] = target;
    RequestUpdate();
}

ICommandTarget* CommandRouter::TargetFor(Cmd id) const
{
    for (ICommandTarget* target : targets_) {
        // The first target that handles the id ends the search even if it then disables the
        // command; later levels are not asked.
        if (target != nullptr && target->Handles(id)) return target;
    }
    return nullptr;
}

CommandState CommandRouter::StateOf(Cmd id) const
{
    const ICommandTarget* target = TargetFor(id);
    CommandState state;
    if (target == nullptr) {
        // A fresh CommandState starts enabled, so it must be turned off here.
        state.enabled = false;
        return state;
    }
    target->Update(id, state);
    return state;
}

bool CommandRouter::Execute(Cmd id)
{
    ICommandTarget* target = TargetFor(id);
    if (target == nullptr) return false;
    CommandState state;
    target->Update(id, state);
    if (!state.enabled) return false;
    // A command's errors are its own, whatever came before it.
    vx::com::SetErrorInfo(nullptr);
    target->Execute(id);
    RequestUpdate();
    return true;
}

void CommandRouter::AddAction(Cmd id, QAction* action)
{
    actions_[id] = action;
    // The result says whether the command ran; a refused trigger needs no word.
    connect(action, &QAction::triggered, this, [this, id] { (void)Execute(id); });
    RequestUpdate();
}

QAction* CommandRouter::Action(Cmd id) const
{
    const auto at = actions_.find(id);
    // Null also when the action has been destroyed, as the map holds QPointers.
    return at != actions_.end() ? at->second.data() : nullptr;
}

void CommandRouter::UpdateActions()
{
    // Cleared before the pass, so a request made while it runs queues another instead of being
    // lost.
    updatePending_ = false;
    ++updatePasses_;
    for (const auto& [id, action] : actions_) {
        if (action == nullptr) continue;
        ShowCommandState(*action, StateOf(id));
    }
    emit actionsUpdated();
}

void CommandRouter::RequestUpdate()
{
    if (updatePending_) return;
    updatePending_ = true;
    QMetaObject::invokeMethod(this, &CommandRouter::UpdateActions, Qt::QueuedConnection);
}
