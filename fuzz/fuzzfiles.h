#pragma once

#include <cstddef>
#include <cstdint>

// The readers take file names, so every input goes through a file of the
// fuzzing process: made on first use, rewritten for every input, removed at exit.

// A new empty file /tmp/vxfuzzXXXXXX<suffix>; its name lives until the process ends.
const char* MakeFuzzFile(const char* suffix);
void WriteFuzzFile(const char* path, const std::uint8_t* data, std::size_t size);
