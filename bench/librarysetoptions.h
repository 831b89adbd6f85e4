#pragma once

#include <cstdint>

// What a generated library set looks like. The same options always give the
// same set, byte for byte.
struct LibrarySetOptions {
    // Classes over all libraries, extensions not counted.
    std::int32_t classes = 1000;
    std::uint64_t seed = 1;
    // Includes that hold classes, besides the units include.
    std::int32_t includes = 4;
};
