#pragma once

#include "shell/menuentry.h"

#include <cstdint>
#include <span>

// The context menu of a library tree node, an item list or a unit tree node,
// by the kind it shows (folders count as their items' kind); empty for kinds
// that have none. A library node and the folder of included libraries show
// the root's menu only on the root library.
std::span<const MenuEntry> WorkspaceMenuForKind(std::int32_t kind, bool rootLibrary);
