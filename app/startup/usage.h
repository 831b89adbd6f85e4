#pragma once

#include <cstdio>

// Tells on the stream that the compile switch came without both file names,
// and how the batch compile is called.
void PrintUsage(std::FILE* stream = stderr);
