#pragma once

#include "globalinclude/ownedstring.h"

#include <cstddef>
#include <cstdint>

// A fill of 10^5 rows reads an item, its definition and their texts for each
// row, every one in a block of its own all over memory, and would wait for
// each in turn. A fill walking a list in order asks for what the rows some
// way ahead will read, a stage at a time (an item before the texts it points
// to), so that the waits overlap. Asking never faults and changes nothing.

// Rows between asking for an item and asking for what it points to, and
// again before that is read.
inline constexpr std::size_t kPrefetchStage = 8;

inline void PrefetchLine(const void* address) { __builtin_prefetch(address); }
inline void PrefetchLineForWrite(const void* address) { __builtin_prefetch(address, 1); }

// The characters of the text with the length stored before them.
inline void PrefetchText(const OwnedString& text)
{
    if (text.IsNull()) return;
    PrefetchLine(reinterpret_cast<const char*>(text.c_str()) - sizeof(std::uint64_t));
}
