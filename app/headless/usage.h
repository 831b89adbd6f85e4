#pragma once

#include <cstdio>
#include <string_view>

// How the program is called: opening a library, the batch compile with its
// exit statuses, the automation server, registration and the usage itself.
void PrintUsage(std::FILE* stream);

// Tells on stderr that the compile switch came without both file names, or,
// given an extra argument, with that one beside them; the usage follows.
void PrintCompileUsageError(std::wstring_view extraArgument = {});
