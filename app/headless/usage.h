#pragma once

#include <cstdio>

// How the program is called: opening a library, the batch compile with its
// exit statuses, the automation server, registration and the usage itself.
void PrintUsage(std::FILE* stream);

// Tells on stderr that the compile switch came without both file names,
// followed by the usage.
void PrintCompileUsageError();
