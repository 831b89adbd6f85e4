/*
 * Scans case-insensitively for a pattern; the pointer overload settles nulls before building
 * views.
 */
#include "globalinclude/containsnocase.h"

#include "platform/nocase.h"

#include <algorithm>

bool ContainsNoCase(std::wstring_view text, std::wstring_view pattern)
{
    const auto same = [](wchar_t a, wchar_t b) { return vx::FoldAscii(a) == vx::FoldAscii(b); };
    // For an empty pattern std::search returns text.begin(), which equals text.end() when the text
    // is empty too.
    return std::search(text.begin(), text.end(), pattern.begin(), pattern.end(), same) != text.end();
}

bool ContainsNoCase(const wchar_t* text, const wchar_t* pattern)
{
    if (text == nullptr) return false;
    if (pattern == nullptr) return true;
    return ContainsNoCase(std::wstring_view(text), std::wstring_view(pattern));
}
