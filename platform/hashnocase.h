#pragma once

#include "platform/nocase.h"

#include <cstdint>
#include <string_view>

namespace vx {

// FNV-1a over the characters folded as EqualNoCase folds them, so that names
// equal without regard to case hash alike: the key of the hashed name tables.
constexpr std::uint64_t HashNoCase(std::wstring_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const wchar_t c : text) {
        hash ^= static_cast<std::uint64_t>(FoldAscii(c));
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace vx
