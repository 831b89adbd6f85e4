#pragma once

#include "shell/toolbarcustomization.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The rules of the toolbars a user makes beside the window's own: their
// names, the numbers the settings keep them under, and what the Customize
// dialog's Toolbars page may do with the toolbar chosen.

// The window's own toolbars come first; every one after them is the user's.
bool IsOwnToolbar(std::size_t toolbar);

// "Custom 1", "Custom 2", ...: the first such name no toolbar has, case
// ignored.
std::wstring NewToolbarName(std::span<const std::wstring> names);

// The least number above zero that none of the numbers is.
int NewToolbarNumber(std::span<const int> numbers);

// The name as a toolbar keeps it: without blanks at either end.
std::wstring TidyToolbarName(std::wstring_view name);

// Why the tidied name cannot be the name of the toolbar at index self among
// the names of all the window's toolbars (none: a toolbar yet to come); none
// when it can. Names are one line and differ from every other toolbar's,
// case ignored.
std::optional<std::wstring> ToolbarNameError(std::wstring_view name, std::span<const std::wstring> names,
                                             std::optional<std::size_t> self);

// What the Toolbars page's buttons may do with the toolbar chosen: a user's
// toolbar may be renamed and deleted; the window's own are reset to their
// first buttons instead, while they differ from them.
struct ToolbarsPageStates {
    bool rename = false;
    bool remove = false;
    bool reset = false;

    friend bool operator==(const ToolbarsPageStates&, const ToolbarsPageStates&) = default;
};
ToolbarsPageStates ToolbarsPageStatesOf(std::optional<std::size_t> chosen, const ToolbarButtons& buttons);

// The questions asked before a toolbar or the menus' memory goes.
std::wstring DeleteToolbarQuestion(std::wstring_view name);
inline constexpr std::wstring_view kResetMenuUsageQuestion =
    L"Forget which commands you have chosen from the menus? The shortened menus then show the basic commands "
    L"alone until you choose others.";
