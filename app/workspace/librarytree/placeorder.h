#pragma once

#include <cstdint>
#include <vector>

// Sorts keys by their upper 32 bits, where the library tree keeps a node's
// place in the store's name index, and keeps the order of keys whose upper
// halves are equal. A byte at a time from the lowest, as far as the largest
// place reaches: a folder of 10^4 nodes takes two or three passes over its
// keys instead of a comparison sort's dozen or more.
void SortByPlace(std::vector<std::uint64_t>& keys);
