#pragma once

#include "globalinclude/ownedstring.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Hands out the strings of the texts a file repeats, such as category,
// discipline and display names, so that a repeat shares the characters of the
// text's string made before instead of taking an allocation of its own. It
// remembers one string per slot of a fixed table, the last one met there, so its
// cost and size stay the same however many different texts pass through it.
class RepeatedTextCache {
public:
    OwnedString Get(std::wstring_view text);

private:
    static constexpr std::size_t kSlots = 4096;
    // Longer texts (descriptions, mostly) seldom repeat; they bypass the table.
    static constexpr std::size_t kLongestShared = 48;

    // The hash spares reading a slot's characters, which are seldom in the
    // cache any more, for all but a likely match.
    struct Slot {
        std::uint64_t hash = 0;
        OwnedString text;
    };

    std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
};
