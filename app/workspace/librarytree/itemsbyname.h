#pragma once

#include "globalinclude/binarysearch.h"
#include "globalinclude/nameindex.h"
#include "platform/nocase.h"
#include "platform/textranks.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace itemsbyname {

// The first entry at or after from whose name does not sort before the name:
// a few steps from where the name before it was found, as the names come in
// order.
template <class T>
std::size_t FirstNotBefore(const NameIndex<T>& index, std::size_t from, const NullableText& name)
{
    const auto before = [&](std::size_t at) { return CompareNullableNoCase(name, ToNullable(index[at].name)) > 0; };
    std::size_t low = from;
    std::size_t high = from;
    for (std::size_t step = 1; high < index.size() && before(high); step *= 2) {
        low = high + 1;
        high = low + step;
    }
    high = std::min(high, index.size());
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (before(middle)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

} // namespace itemsbyname

// The item the index files under each name, as FindItem finds it, null for a
// name it lacks; the names must not be null. The names are ranked by their
// folded texts, kept side by side, and looked up in that order in one walk of
// the index, so that a library of 10^5 definitions costs no binary search
// through scattered names per definition.
template <class T>
std::vector<T*> FindItemsByNames(const NameIndex<T>& index, std::span<const wchar_t* const> names)
{
    std::wstring folded;
    std::vector<std::size_t> ends;
    ends.reserve(names.size());
    for (const wchar_t* name : names) {
        for (const wchar_t* at = name; *at != L'\0'; ++at) folded.push_back(vx::FoldAscii(*at));
        ends.push_back(folded.size());
    }
    std::vector<std::wstring_view> keys;
    keys.reserve(names.size());
    for (std::size_t at = 0; at < ends.size(); ++at) {
        const std::size_t begin = at == 0 ? 0 : ends[at - 1];
        keys.emplace_back(folded.data() + begin, ends[at] - begin);
    }
    const std::vector<int> ranks = RankTexts(keys);
    std::vector<T*> items(names.size(), nullptr);
    std::size_t cursor = 0;
    const std::size_t* previous = nullptr;
    for (const std::size_t& at : OrderOfRanks(ranks)) {
        if (previous != nullptr && ranks[*previous] == ranks[at]) {
            items[at] = items[*previous];
        } else {
            const NullableText name = ToNullable(names[at]);
            cursor = itemsbyname::FirstNotBefore(index, cursor, name);
            const bool found = cursor < index.size() && CompareNullableNoCase(name, ToNullable(index[cursor].name)) == 0;
            items[at] = found ? index[cursor].item.get() : nullptr;
        }
        previous = &at;
    }
    return items;
}
