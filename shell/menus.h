#pragma once

#include "shell/menuentry.h"

#include <span>
#include <string_view>

// The menus, toolbars and context menus as lists of command ids.

// The toolbars' context menu; it shows the main window's own actions.
inline constexpr MenuEntry kToolbarsMenu[] = {{Cmd::StandardToolbar}, {Cmd::AttributesToolbar}};
static_assert(!HasOwnTexts(kToolbarsMenu), "a menu of the main window's actions shows their texts");

// The Output pane log's context menu.
inline constexpr MenuEntry kOutputLogMenu[] = {{Cmd::Copy, "Copy"}, {Cmd::ClearOutput}};

// A result list's context menu.
inline constexpr MenuEntry kResultListMenu[] = {{Cmd::OpenResultsView}};

// A results view's context menu.
inline constexpr MenuEntry kResultsViewMenu[] = {
    {Cmd::Undo},
    {Cmd::Redo},
    kMenuSeparator,
    {Cmd::Cut},
    {Cmd::Copy},
    {Cmd::Paste},
    kMenuSeparator,
    {Cmd::Find},
    kMenuSeparator,
    {Cmd::Print, "&Print...\tCtrl+P"},
    {Cmd::PrintPreview},
    {Cmd::PrintSetup, "P&rint Setup..."},
};

struct NamedMenu {
    std::string_view name;
    std::span<const MenuEntry> entries;
};

// Every list above, for the checks of the command table.
inline constexpr NamedMenu kMenus[] = {
    {"toolbars", kToolbarsMenu},
    {"output log", kOutputLogMenu},
    {"result list", kResultListMenu},
    {"results view", kResultsViewMenu},
};
