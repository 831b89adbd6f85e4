#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The rank of each text in the ordinal order of the texts: 0 for the
// smallest, equal texts an equal rank, each greater text the next rank.
// Comparing ranks orders as comparing the texts, so that a sort looks at each
// text once and then compares numbers.
std::vector<int> RankTexts(std::span<const std::wstring_view> texts);

// The positions of the ranks from the smallest rank up, or from the largest
// down when descending, equal ranks in the order given either way: what a
// stable sort by the ranked texts would give, in one pass over ranks that are
// dense, as RankTexts makes them.
std::vector<std::size_t> OrderOfRanks(std::span<const int> ranks, bool descending = false);

// The text with A-Z folded to a-z and everything else kept: keys that
// compare equal ordinally are texts equal without regard to case, and keys in
// ordinal order stand as vx::CompareNoCase orders their texts.
std::wstring FoldedKey(std::wstring_view text);
// FoldedKey(text) appended to keys.
void AppendFoldedKey(std::wstring& keys, std::wstring_view text);
