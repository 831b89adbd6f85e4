#pragma once

#include <optional>
#include <string>

// The user's data folder as the XDG base directory rules name it:
// $XDG_DATA_HOME when it holds an absolute path (a relative one is ignored),
// else $HOME/.local/share; none when HOME is not an absolute path either.
std::optional<std::wstring> XdgDataHome();
