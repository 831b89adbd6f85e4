/*
 * Pins how a leading ^ and a trailing $ bind when a pattern has alternatives, first in a search
 * anywhere in the text, then where the match must span it. The tests only hold tables; ExpectMatch
 * compiles and searches each row, so a new case is one more row.
 */
#include "patterncases.h"

#include <gtest/gtest.h>

namespace {

using regextest::kNone;
using regextest::MatchCase;

TEST(RegexAnchors, LeadingCaretAnchorsEveryAlternativeTrailingDollarTheLastOnly)
{
    // The ^ reaches b as well, so "xb" fails, while a stays free of the $ and matches in "abc". A
    // $ before the pattern's end or after one backslash is a plain character; after an escaped
    // backslash it anchors again. A final newline counts as text, so a$ fails on "a\n".
    const MatchCase cases[] = {
        {L"^a|b$", false, false, L"abc", 0, 1},
        {L"^a|b$", false, false, L"b", 0, 1},
        {L"^a|b$", false, false, L"xb", kNone, 0},
        {L"^a|b$", false, false, L"bx", kNone, 0},
        {L"a|b$", false, false, L"xa", 1, 2},
        {L"^a", false, false, L"ba", kNone, 0},
        {L"a$", false, false, L"ba", 1, 2},
        {L"a$", false, false, L"a\n", kNone, 0},
        {L"a$|b", false, false, L"a$", 0, 2},
        {L"a\\$", false, false, L"a$", 0, 2},
        {L"a\\$", false, false, L"a", kNone, 0},
        {L"a\\\\$", false, false, L"xa\\", 1, 3},
        {L"a\\\\$", false, false, L"a\\b", kNone, 0},
        {L"^", false, false, L"abc", 0, 0},
        {L"^", false, false, L"", 0, 0},
        {L"$", false, false, L"abc", 3, 3},
        {L"$", false, false, L"", 0, 0},
        {L"^$", false, false, L"", 0, 0},
        {L"^$", false, false, L"a", kNone, 0},
    };
    for (const MatchCase& c : cases) regextest::ExpectMatch(c);
}

TEST(RegexAnchors, WholeTextMakesEveryAlternativeSpanTheText)
{
    // A match inside the text is not enough: ^a|b$ finds 0 to 1 in "abc" in the table above, but
    // nothing here.
    const MatchCase cases[] = {
        {L"^a|b$", false, true, L"a", 0, 1},
        {L"^a|b$", false, true, L"b", 0, 1},
        {L"^a|b$", false, true, L"abc", kNone, 0},
        {L"a|b", false, true, L"abc", kNone, 0},
        {L"a|b", false, true, L"cb", kNone, 0},
        {L"^p.mp$", true, true, L"PAMP", 0, 4},
        {L"^p.mp$", true, true, L"Main Pump house", kNone, 0},
        {L"^cost\\$", true, true, L"cost$", 0, 5},
        {L"^cost\\$", true, true, L"cost", kNone, 0},
        {L"^$", true, true, L"", 0, 0},
        {L"^$", true, true, L"x", kNone, 0},
        {L"a*", false, true, L"aab", kNone, 0},
        {L"a*", false, true, L"aa", 0, 2},
    };
    for (const MatchCase& c : cases) regextest::ExpectMatch(c);
}

} // namespace
