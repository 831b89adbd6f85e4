#pragma once

#include <cstddef>

// A walk over 10^5 items that lie all over memory waits for each read in
// turn. A walk in order asks for what the items some way ahead will read, a
// stage at a time (an item before what it points to), so that the waits
// overlap. Asking never faults and changes nothing.
namespace vx {

// Items between asking for one and asking for what it points to, and again
// before that is read.
inline constexpr std::size_t kPrefetchStage = 8;

// GCC counts a prefetch as no effect at all, so that a function which only
// reads ahead (a walk's helper, a table's Prefetch) passes for one without
// effects, and where it is not inlined its calls are dropped: a measured
// read-ahead did nothing. The empty volatile statement is an effect that it
// keeps, and it emits nothing.
inline void PrefetchLine(const void* address)
{
    __builtin_prefetch(address);
    asm volatile("" : : "r"(address));
}

}  // namespace vx
