#pragma once

#include "shell/cmd.h"
#include "shell/commandtable.h"

#include <span>
#include <string_view>

// One entry of a menu, toolbar or context menu: a command, which shows the
// command table's text unless the entry has a text of its own, or a separator.
struct MenuEntry {
    Cmd id{};
    std::string_view text{};
    bool separator = false;
};

inline constexpr MenuEntry kMenuSeparator{Cmd{}, {}, true};

// The text the entry shows; empty when neither it nor its row has one.
constexpr std::string_view MenuEntryText(const MenuEntry& entry)
{
    if (!entry.text.empty()) return entry.text;
    const CommandInfo* command = FindCommand(entry.id);
    return command != nullptr ? command->menuText : std::string_view{};
}

// Whether an entry gives a text of its own: a menu of shared actions shows the
// table's texts and has none.
constexpr bool HasOwnTexts(std::span<const MenuEntry> entries)
{
    for (const MenuEntry& entry : entries) {
        if (!entry.text.empty()) return true;
    }
    return false;
}
