/*
 * Radix sort from the lowest byte of the place upwards, which works because each pass keeps the
 * order of equal digits.
 */
#include "app/workspace/librarytree/placeorder.h"

#include <array>
#include <cstddef>

void SortByPlace(std::vector<std::uint64_t>& keys)
{
    std::uint64_t reached = 0;
    for (const std::uint64_t key : keys) reached |= key;
    std::vector<std::uint64_t> sorted(keys.size());
    for (unsigned shift = 32; shift < 64 && (reached >> shift) != 0; shift += 8) {
        std::array<std::size_t, 257> starts{};
        // Counting one place up makes the sums start positions: digits 2, 0, 2 put digit 0 at
        // index 0 and digit 2 from index 1.
        for (const std::uint64_t key : keys) ++starts[((key >> shift) & 0xFF) + 1];
        for (std::size_t digit = 1; digit < starts.size(); ++digit) starts[digit] += starts[digit - 1];
        for (const std::uint64_t key : keys) sorted[starts[(key >> shift) & 0xFF]++] = key;
        keys.swap(sorted);
    }
}
