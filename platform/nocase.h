#pragma once

#include <cstddef>
#include <string_view>

// Comparison without regard to case as the whole system does it: A-Z folded to
// a-z, every other character compared by its value. Deliberately not towlower or
// wcscasecmp, which fold far more under a UTF-8 locale and would merge distinct
// names. Characters above U+FFFF sort after U+E000-U+FFFF here, where UTF-16 would
// put them before; no stored order depends on that range.
namespace vx {

constexpr wchar_t FoldAscii(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + (L'a' - L'A')) : c; }

// Negative, zero or positive, as wcscmp.
constexpr int CompareNoCase(std::wstring_view a, std::wstring_view b)
{
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const wchar_t ca = FoldAscii(a[i]);
        const wchar_t cb = FoldAscii(b[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

constexpr bool EqualNoCase(std::wstring_view a, std::wstring_view b)
{
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

constexpr bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix)
{
    return text.size() >= prefix.size() && CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

} // namespace vx
