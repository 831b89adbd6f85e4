#pragma once

#include "shell/cmd.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Command lists as the settings keep them: the commands' numbers as decimal
// texts, separated by blanks.

// The parts of the text between blanks, in order.
std::vector<std::wstring_view> BlankSeparatedTokens(std::wstring_view text);

// The command whose number the token is; none for a token that is not a
// plain decimal number or whose number no command has.
std::optional<Cmd> CommandOfNumberText(std::wstring_view token);

std::wstring CommandNumberText(Cmd id);
