#pragma once

#include "app/startmode.h"

#include <cstdio>

// Tells on the stream why the command line was not run and how the program is
// called. Only the batch compile runs without the window, which is not part of
// the program yet.
void PrintUsage(StartMode mode, std::FILE* stream = stderr);
