#include "search/findcriteria.h"

#include <gtest/gtest.h>

namespace {

struct PlainCase {
    const wchar_t* pattern;
    bool wholeWord;
    const wchar_t* text;
    bool matches;
};

TEST(FindCriteria, PlainTextsMatchWithoutRegardToCase)
{
    const PlainCase cases[] = {
        {L"", false, L"x", true},         {L"", false, L"", true},           {L"", false, nullptr, true},
        {L"pump", false, L"Pump", true},  {L"pump", false, L"PUMP", true},   {L"pump", false, L"Centrifugal pump", true},
        {L"pump", false, L"Pum", false},  {L"pump", false, nullptr, false},  {L"pump", true, L"Pump", true},
        {L"pump", true, L"Pump1", false}, {L"pump", true, L"Main pump", false}, {L"\u00c4", false, L"\u00e4", false},
    };
    for (const PlainCase& c : cases) {
        CFindCriteria criteria;
        criteria.Set(c.pattern, c.wholeWord, false);
        EXPECT_EQ(criteria.Match(c.text), c.matches) << c.pattern << " on " << (c.text ? c.text : L"(null)");
    }
}

TEST(FindCriteria, MatchAnyNeedsAnEntry)
{
    CFindCriteria all;
    all.Set(L"", false, false);
    OwnedStringArray none;
    EXPECT_FALSE(all.MatchAny(none));
    OwnedStringArray onlyNull;
    onlyNull.Add(OwnedString(static_cast<const wchar_t*>(nullptr)));
    EXPECT_TRUE(all.MatchAny(onlyNull));

    CFindCriteria mech;
    mech.Set(L"mech", false, false);
    EXPECT_FALSE(mech.MatchAny(onlyNull));
    onlyNull.Add(OwnedString(L"Mechanical"));
    EXPECT_TRUE(mech.MatchAny(onlyNull));
}

} // namespace
