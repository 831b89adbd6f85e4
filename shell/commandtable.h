#pragma once

#include "shell/cmd.h"

#include <cstddef>
#include <span>
#include <string_view>

// What the menus, toolbars, keys and status bar show of one command; the
// fields are those of commands.def.
struct CommandInfo {
    Cmd id;
    std::string_view name;
    std::string_view menuText;
    std::string_view prompt;
    std::string_view keys;
    std::string_view icon;
    bool checkable;
};

inline constexpr CommandInfo kCommandTable[] = {
#define VX_COMMAND(name, number, text, prompt, keys, icon, checkable) \
    {Cmd::name, #name, text, prompt, keys, icon, checkable},
#include "shell/commands.def"
};

// The row of the id; null for a number that no row has.
constexpr const CommandInfo* FindCommand(Cmd id)
{
    for (const CommandInfo& command : kCommandTable) {
        if (command.id == id) return &command;
    }
    return nullptr;
}

// An enum takes two names for one number without a word, and the router keys
// its actions by number.
constexpr bool CommandNumbersAreUnique(std::span<const CommandInfo> table)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            if (table[i].id == table[j].id) return false;
        }
    }
    return true;
}
static_assert(CommandNumbersAreUnique(kCommandTable), "two rows of commands.def share a number");
