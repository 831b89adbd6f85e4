#include "app/workspace/librarytree/placeorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Keys of places drawn below the bound, each with its position among the
// keys in the lower half, and ties when the places repeat.
std::vector<std::uint64_t> Keys(std::size_t count, std::uint64_t placeBound, std::uint32_t seed)
{
    std::mt19937_64 random(seed);
    std::vector<std::uint64_t> keys;
    for (std::size_t at = 0; at < count; ++at) keys.push_back(((random() % placeBound) << 32) | at);
    return keys;
}

// What a stable sort by the upper halves gives, whichever bytes of the
// places are in use: the lowest alone, two, three, all four, and the top bit.
TEST(SortByPlace, OrdersByPlaceAndKeepsTiesInTheirOrder)
{
    struct Case {
        const char* what;
        std::vector<std::uint64_t> keys;
    };
    const Case cases[] = {
        {"none", {}},
        {"one", {std::uint64_t{7} << 32}},
        {"places 0 only, low halves out of order", {5, 3, 9, 1}},
        {"places below 256 with ties", Keys(500, 40, 1)},
        {"places below 2^16", Keys(3000, 1u << 16, 2)},
        {"places below 2^24 with ties", Keys(3000, 1u << 24, 3)},
        {"places up to 2^32", Keys(3000, std::uint64_t{1} << 32, 4)},
        {"already in order", [] {
             std::vector<std::uint64_t> keys = Keys(1000, 1u << 20, 5);
             std::sort(keys.begin(), keys.end());
             return keys;
         }()},
    };
    for (const Case& c : cases) {
        std::vector<std::uint64_t> expected = c.keys;
        std::stable_sort(expected.begin(), expected.end(),
                         [](std::uint64_t a, std::uint64_t b) { return (a >> 32) < (b >> 32); });
        std::vector<std::uint64_t> keys = c.keys;
        SortByPlace(keys);
        EXPECT_EQ(keys, expected) << c.what;
    }
}

} // namespace
