#pragma once

#include <string>
#include <string_view>

// The main text of the error box: the newest error's description and, when the
// chain goes back further, the oldest error's description on a line of its own.
// The oldest is the first cause, usually the system's reason, so that a failed
// save says "Permission denied" beside the file instead of only behind the
// details.
std::wstring ErrorBoxText(std::wstring_view description);
