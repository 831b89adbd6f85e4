#pragma once

#include "shell/cmd.h"
#include "shell/menuentry.h"

#include <QMenu>

#include <memory>
#include <span>

class ICommandTarget;
class QWidget;

// A context menu whose commands go to its owner alone, whatever the window's
// router would pick: each entry's state is the owner's right now, and a
// chosen entry runs the owner's handler after the owner agrees again. Each
// entry shows the text of the owner's state while it has one, else its own,
// else the command table's; it shows a check mark while the state is checked.
std::unique_ptr<QMenu> BuildOwnerContextMenu(ICommandTarget& owner, std::span<const MenuEntry> entries,
                                             QWidget* parent);

// The entry's action in a menu built above; null when the menu lacks it.
QAction* OwnerMenuAction(const QMenu& menu, Cmd id);
