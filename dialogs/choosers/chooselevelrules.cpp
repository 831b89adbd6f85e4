/*
 * Does the arithmetic behind the level field's arrows, clamped at both ends.
 */
#include "dialogs/choosers/chooselevelrules.h"

#include <algorithm>
#include <cstdint>

int SteppedLevel(int value, int steps)
{
    // Summed in 64 bits, as one step up from INT_MAX would overflow an int.
    const std::int64_t next = std::int64_t{value} + steps;
    return static_cast<int>(std::clamp<std::int64_t>(next, 0, kMaxSteppedLevel));
}
