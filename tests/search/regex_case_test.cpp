#include "patterncases.h"

#include <gtest/gtest.h>

namespace {

using regextest::kNone;
using regextest::MatchCase;

TEST(RegexCase, IgnoringCaseFoldsAToZOnlyAndCutsGroupsFromTheOriginalText)
{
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
        {L"\\D", true, false, L"1D", 1, 2},
        {L"\\D", false, false, L"1d", kNone, 0},
        {L"\\W", true, false, L"ab", kNone, 0},
        {L"{a}\\0", true, false, L"aA", 0, 2, {L"a"}},
        {L"\\c+", true, false, L"1AbC", 1, 4},
    };
    for (const MatchCase& c : cases) regextest::ExpectMatch(c);
}

} // namespace
