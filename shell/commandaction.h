#pragma once

#include "shell/commandtable.h"

#include <QKeySequence>
#include <QList>

class CommandRouter;
class QAction;
class QObject;
struct CommandState;

// The keys of the row; none when it has none.
QList<QKeySequence> CommandKeys(const CommandInfo& command);

// The row's action, owned by the parent: its menu text, status tip and tool
// tip from the prompt, keys, icon and check mode. Its keys work once a window,
// menu or toolbar shows it.
QAction* MakeCommandAction(const CommandInfo& command, QObject* parent);

// Shows the state on the action: enabled, checked when it checks, and the
// state's text while it has one, else the text the action had when first
// shown a state.
void ShowCommandState(QAction& action, const CommandState& state);

// One action per row of the table, owned by the owner, each handed to the
// router, which keeps their states and routes their triggers.
void AddCommandActions(CommandRouter& router, QObject& owner);
