#pragma once

#include "shell/cmd.h"

#include <QIcon>

struct CommandInfo;

// The commands whose images show on the menus without a toolbar button of
// their own: the Insert menu's kinds, the window arrangements and the
// workspace pane's inserts of the same kinds.
inline constexpr Cmd kMenuImageCommands[] = {
    // Insert
    Cmd::InsertLibrary, Cmd::InsertClass, Cmd::InsertAssociation, Cmd::InsertEnumeration, Cmd::InsertCompositeView,
    Cmd::InsertClassView,
    // Window
    Cmd::TileHorizontally, Cmd::TileVertically, Cmd::Cascade,
    // The workspace pane's context menus
    Cmd::InsertClassItem, Cmd::InsertAssociationItem, Cmd::InsertEnumerationItem, Cmd::InsertCompositeViewItem,
    Cmd::InsertClassViewItem,
};

// The program's own image of the command: one for every button of the two
// toolbars and every command above; a null icon for the rest.
QIcon OwnCommandIcon(Cmd id);

// The icon an action of the command shows: the desktop theme's icon of the
// name the row gives, where the theme has one, as Qt programs follow the
// theme for the common commands; else the program's own.
QIcon CommandIcon(const CommandInfo& command);
