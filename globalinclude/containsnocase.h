#pragma once

#include <string_view>

// Whether the pattern occurs anywhere in the text, A-Z folded. An empty text
// contains nothing; an empty pattern is in every other text.
bool ContainsNoCase(std::wstring_view text, std::wstring_view pattern);
// The same for texts that may be missing: no text contains nothing, no
// pattern is in every text.
bool ContainsNoCase(const wchar_t* text, const wchar_t* pattern);
