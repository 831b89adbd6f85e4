/*
 * Checks how search criteria store a pattern and match texts against it, as plain text and as a
 * regular expression, each with and without whole word. Every table row sets up a fresh criteria
 * object, so no state passes between rows. The last test covers an expression that does not
 * compile: the call throws, yet the object holds the new settings.
 */
#include "search/findcriteria.h"

#include "globalinclude/vxcomexception.h"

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
    // Whole word means the whole text: "pump" fails on "Main pump" although it stands there as a
    // word. An empty pattern matches even a null text, while "pump" does not. Case is ignored for
    // ASCII letters, but the two forms of the accented letter stay different.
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
    // One entry is enough for the empty pattern, even one made from a null pointer; the empty
    // array above fails because there is nothing to match.
    OwnedStringArray onlyNull;
    onlyNull.Add(OwnedString(static_cast<const wchar_t*>(nullptr)));
    EXPECT_TRUE(all.MatchAny(onlyNull));

    CFindCriteria mech;
    mech.Set(L"mech", false, false);
    EXPECT_FALSE(mech.MatchAny(onlyNull));
    // The null entry stays in front, so the match must come from the second entry: a failing entry
    // may not end the search.
    onlyNull.Add(OwnedString(L"Mechanical"));
    EXPECT_TRUE(mech.MatchAny(onlyNull));
}

struct CriteriaExpressionCase {
    const wchar_t* pattern;
    bool wholeWord;
    const wchar_t* stored;
    const wchar_t* text;
    bool matches;
};

TEST(FindCriteria, ExpressionsMatchWithoutRegardToCaseAndWholeWordSpansTheText)
{
    // Whole word adds ^ and $ only where the pattern does not already begin or end with them:
    // "^Pump" gains just the $. With "a|b" the stored "^a|b$" could be found at the start of
    // "abc", so the expected false shows that the match has to span the text. An empty pattern
    // accepts a null text only without whole word.
    const CriteriaExpressionCase cases[] = {
        {L"p.mp", false, L"p.mp", L"Pump", true},
        {L"p.mp", false, L"p.mp", L"Main Pump house", true},
        {L"p.mp", false, L"p.mp", L"Pum", false},
        {L"p.mp", true, L"^p.mp$", L"Pump", true},
        {L"p.mp", true, L"^p.mp$", L"PAMP", true},
        {L"p.mp", true, L"^p.mp$", L"Main Pump house", false},
        {L"^Pump$", true, L"^Pump$", L"pump", true},
        {L"^Pump", true, L"^Pump$", L"Pumps", false},
        {L"Pump$", true, L"^Pump$", L"pump", true},
        {L"cost\\$", true, L"^cost\\$", L"COST$", true},
        {L"", true, L"^$", L"", true},
        {L"", true, L"^$", nullptr, false},
        {L"", true, L"^$", L"x", false},
        {L"a|b", true, L"^a|b$", L"a", true},
        {L"a|b", true, L"^a|b$", L"B", true},
        {L"a|b", true, L"^a|b$", L"abc", false},
        {L"{Pu}mp", false, L"{Pu}mp", L"PUMP", true},
        {L"\u00c4", false, L"\u00c4", L"\u00e4", false},
        {L"x", false, L"x", nullptr, false},
        {L"", false, L"", nullptr, true},
    };
    for (const CriteriaExpressionCase& c : cases) {
        CFindCriteria criteria;
        criteria.Set(c.pattern, c.wholeWord, true);
        EXPECT_EQ(criteria.GetPattern(), c.stored);
        EXPECT_EQ(criteria.Match(c.text), c.matches) << c.pattern << " on " << (c.text ? c.text : L"(null)");
    }
}

TEST(FindCriteria, AnInvalidExpressionRaisesItsMessageWithTheCriteriaStored)
{
    CFindCriteria criteria;
    try {
        criteria.Set(L"[a-z", true, true);
        // Reached only when Set returns normally; without it a missing exception would pass
        // unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (VXComException& error) {
        EXPECT_EQ(error.hr, E_FAIL);
        EXPECT_EQ(error.methodName, nullptr);
        EXPECT_EQ(error.activity, nullptr);
        EXPECT_EQ(std::wstring(error.GetDescription().c_str()),
                  L"<VXError Desc=\"A closing bracket was expected\" HR=\"E_FAIL\" />");
    }
    // Set has stored the anchored pattern and both flags before the exception leaves it.
    EXPECT_EQ(criteria.GetPattern(), L"^[a-z$");
    EXPECT_TRUE(criteria.IsWholeWord());
    EXPECT_TRUE(criteria.IsRegularExpression());
}

} // namespace
