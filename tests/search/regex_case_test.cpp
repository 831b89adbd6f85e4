/*
 * Checks what ignoring case does to a pattern and to the text it is matched against. Both tests
 * feed tables to ExpectMatch, which compares match ranges and, where a row lists them, group
 * texts.
 */
#include "patterncases.h"

#include <gtest/gtest.h>

namespace {

using regextest::kNone;
using regextest::MatchCase;

TEST(RegexCase, IgnoringCaseFoldsAToZOnlyAndCutsGroupsFromTheOriginalText)
{
    // Group texts keep the text's own letters: {p}UMP on "xPump" yields P, not p. With case
    // respected, \D is just the letter D, so it finds nothing in "1d".
    const MatchCase cases[] = {
        {L"PUMP", true, false, L"pump", 0, 4},
        {L"pump", true, false, L"xPUMP", 1, 5},
        {L"Pump", false, false, L"pump", kNone, 0},
        {L"pump", false, false, L"PUMP", kNone, 0},
        {L"\u00c4", true, false, L"\u00e4", kNone, 0},
        {L"\u00e4", true, false, L"\u00c4", kNone, 0},
        {L"[A-C]+", true, false, L"xBca", 1, 4},
        {L"[^a]", true, false, L"A", kNone, 0},
        {L"{p}UMP", true, false, L"xPump", 1, 5, {L"P"}},
        {L"\\D", false, false, L"1D", 1, 2},
        {L"\\D", false, false, L"1d", kNone, 0},
        {L"{a}\\0", true, false, L"aA", 0, 2, {L"a"}},
        {L"\\c+", true, false, L"1AbC", 1, 4},
    };
    for (const MatchCase& c : cases) regextest::ExpectMatch(c);
}

// The pattern is read in lower case, so each upper-case abbreviation is the
// lower-case one; any other escaped letter stays that letter.
TEST(RegexCase, IgnoringCaseReadsUpperCaseAbbreviationsAsLowerCase)
{
    // \D finds the 1 in "d1" because it is read as \d, whereas \T has no lower-case abbreviation
    // and matches the letter t. Inside brackets the escape is only the letter: [\D] skips the 1 of
    // "1d" and takes the d.
    const MatchCase cases[] = {
        {L"\\A", true, false, L"-x", 1, 2},
        {L"\\B", true, false, L"a b", 1, 2},
        {L"\\C", true, false, L"1x", 1, 2},
        {L"\\D", true, false, L"d1", 1, 2},
        {L"\\H", true, false, L"xF", 1, 2},
        {L"\\N", true, false, L"a\nb", 1, 2},
        {L"\\Q", true, false, L"say 'hi'", 4, 8},
        {L"\\W", true, false, L"1ab", 1, 3},
        {L"\\Z", true, false, L"x12", 1, 3},
        {L"\\T", true, false, L"at", 1, 2},
        {L"[\\D]", true, false, L"1d", 1, 2},
        {L"{\\D}\\0", true, false, L"x11", 1, 3, {L"1"}},
    };
    for (const MatchCase& c : cases) regextest::ExpectMatch(c);
}

} // namespace
