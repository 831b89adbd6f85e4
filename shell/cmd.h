#pragma once

#include <cstdint>

// The command ids; commands.def holds one row for each, with what the menus,
// toolbars and keys show of it.
enum class Cmd : std::int32_t {
#define VX_COMMAND(name, number, text, prompt, keys, icon, checkable) name = number,
#include "shell/commands.def"
};
