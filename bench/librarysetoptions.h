#pragma once

#include <cstdint>

// The most own attributes a generated class can have: every attribute name
// the generator knows, once.
inline constexpr std::int32_t kAttributeWordCount = 31;

// What a generated library set looks like. The same options always give the
// same set, byte for byte.
struct LibrarySetOptions {
    // Classes over all libraries, extensions not counted.
    std::int32_t classes = 1000;
    std::uint64_t seed = 1;
    // Includes that hold classes, besides the units include.
    std::int32_t includes = 4;
    // Own attributes of every class (at most kAttributeWordCount); 0 draws 3
    // to 12 for each class.
    std::int32_t attributes = 0;
};
