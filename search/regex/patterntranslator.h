#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A pattern rewritten for PCRE2: ASCII only, every character outside
// [A-Za-z0-9] written as \x{hhhh}, so nothing the user types can reach PCRE2 as
// a metacharacter, verb or option.
struct TranslatedPattern {
    std::string pcre;
    std::size_t groupCount = 0;
};

// Translates the system's expression syntax; raises PatternError with the first
// fault met from the left. Ignoring case folds A-Z of the whole pattern to a-z,
// escapes included, so the subject must be folded the same way. Whole text makes every
// alternative span the text, a leading "^" and a trailing "$" being those anchors.
TranslatedPattern TranslatePattern(std::wstring_view pattern, bool ignoreCase, bool wholeText);

// The text as a literal, each character standing for itself.
TranslatedPattern TranslateLiteral(std::wstring_view text, bool ignoreCase, bool wholeText);
