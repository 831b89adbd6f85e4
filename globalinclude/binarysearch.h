#pragma once

#include "globalinclude/ownedstring.h"
#include "platform/nocase.h"

#include <cstddef>
#include <optional>
#include <string_view>

// The answer of every search of the sorted containers: whether the key is there,
// and the position of the match or the position at which the key is to be
// inserted to keep the order.
struct SearchResult {
    bool found = false;
    std::size_t index = 0;

    friend bool operator==(const SearchResult&, const SearchResult&) = default;
};

// Binary search over count sorted elements; compareKeyWith(i) is negative, zero
// or positive as the key sorts before, with or after element i.
template <class Compare>
SearchResult BinarySearch(std::size_t count, Compare compareKeyWith)
{
    if (count == 0) return {false, 0};
    std::size_t lo = 0;
    std::size_t hi = count - 1;
    while (true) {
        const std::size_t mid = lo + (hi - lo) / 2;
        const int order = compareKeyWith(mid);
        if (order == 0) return {true, mid};
        if (order < 0) {
            if (mid == lo) return {false, mid};
            hi = mid - 1;
        } else {
            if (mid == hi) return {false, mid + 1};
            lo = mid + 1;
        }
    }
}

// A text that may be null, for the searches that follow the null rules.
using NullableText = std::optional<std::wstring_view>;

inline NullableText ToNullable(const wchar_t* text) { return text != nullptr ? NullableText(text) : std::nullopt; }
inline NullableText ToNullable(const OwnedString& text) { return text.IsNull() ? std::nullopt : NullableText(text.view()); }

// The null rules: two nulls are equal, and a null sorts before every text.
// Texts compare without regard to case.
inline int CompareNullableNoCase(const NullableText& key, const NullableText& element)
{
    if (!key || !element) return (key ? 1 : 0) - (element ? 1 : 0);
    return vx::CompareNoCase(*key, *element);
}
