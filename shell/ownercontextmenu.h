#pragma once

#include "shell/cmd.h"

#include <QMenu>

#include <memory>
#include <span>
#include <string_view>

class ICommandTarget;
class QWidget;

// One entry of a context menu: the command and its menu text.
struct OwnerMenuEntry {
    Cmd id;
    std::wstring_view text;
};

// A context menu whose commands go to its owner alone, whatever the window's
// router would pick: each entry's state is the owner's right now, and a
// chosen entry runs the owner's handler after the owner agrees again.
std::unique_ptr<QMenu> BuildOwnerContextMenu(ICommandTarget& owner, std::span<const OwnerMenuEntry> entries,
                                             QWidget* parent);

// The entry's action in a menu built above; null when the menu lacks it.
QAction* OwnerMenuAction(const QMenu& menu, Cmd id);
