/*
 * Checks the text side of a replace, with no class store involved. A ReplacePattern is built from
 * the search text and its two switches, and ReplaceMatches applies it to a text and returns an
 * outcome with the new text. SubstituteGroups, which expands references such as $1, is also tested
 * alone with a match built by hand. The cases pin down empty matches, overlaps, letter case and
 * invalid expressions.
 */
#include "search/replacematches.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// For NoMatch, result repeats the input, so these cases also check that the text comes back
// unchanged.
struct ReplaceMatchesCase {
    const wchar_t* findText;
    bool wholeWord;
    bool regularExpressions;
    const wchar_t* text;
    const wchar_t* replacement;
    ReplaceOutcome outcome;
    const wchar_t* result;
};

TEST(ReplaceMatches, EveryMatchIsReplacedInOnePassFromTheLeft)
{
    constexpr ReplaceOutcome replaced = ReplaceOutcome::Replaced;
    constexpr ReplaceOutcome none = ReplaceOutcome::NoMatch;
    // Empty matches count too: x* on "ab" matches before a, before b and at the end, giving
    // "-a-b-". On "baac", a* matches empty before b, then takes aa, then matches empty before c
    // and at the end, giving "-b--c-". Matches do not overlap: in "aaa" the first two letters are
    // used up and the last one stays, giving "ba". A group that took no part yields nothing, hence
    // "[]".
    const ReplaceMatchesCase cases[] = {
        {L"{Pu}mp", false, true, L"Pump", L"$1ll", replaced, L"Pull"},
        {L"{Pu}mp", false, true, L"Pump", L"{$1}ll", replaced, L"{Pu}ll"},
        {L"{p}{u}", false, true, L"Pump", L"$2$1", replaced, L"uPmp"},
        {L"{P}", false, true, L"Pot", L"$10", replaced, L"P0ot"},
        {L"{a}|{b}", false, true, L"b", L"[$1]", replaced, L"[]"},
        {L"{Pu}mp", false, false, L"Pump", L"x", none, L"Pump"},
        {L"{Pu}mp", false, false, L"{Pu}mp", L"$1", replaced, L"$1"},
        {L"a.c", false, false, L"abc", L"X", none, L"abc"},
        {L"a.c", false, false, L"xa.c", L"X", replaced, L"xX"},
        {L"pump", true, false, L"Pump", L"valve", replaced, L"valve"},
        {L"pump", true, false, L"Main pump", L"valve", none, L"Main pump"},
        {L"pump", true, true, L"Pump", L"valve", replaced, L"valve"},
        {L"a|b", true, true, L"abc", L"X", none, L"abc"},
        {L"pump", false, false, L"pump and PUMP", L"valve", replaced, L"valve and valve"},
        {L"^a", false, true, L"aaa", L"X", replaced, L"Xaa"},
        {L"x*", false, true, L"ab", L"-", replaced, L"-a-b-"},
        {L"x*", false, true, L"", L"-", replaced, L"-"},
        {L"a*", false, true, L"baac", L"-", replaced, L"-b--c-"},
        {L"$", false, true, L"ab", L".", replaced, L"ab."},
        {L"", false, false, L"abc", L"X", none, L"abc"},
        {L"", false, true, L"abc", L"X", none, L"abc"},
        {L"aa", false, false, L"aaa", L"b", replaced, L"ba"},
        {L"b", false, true, L"ABCB", L"x", replaced, L"AxCx"},
        {L"\u00c4", false, false, L"\u00e4", L"x", none, L"\u00e4"},
    };
    for (const ReplaceMatchesCase& c : cases) {
        // Adds the inputs of the case to any failure below, which would otherwise look alike for
        // the whole table.
        SCOPED_TRACE(testing::Message() << c.findText << " in \"" << c.text << "\" by " << c.replacement
                                        << " wholeWord " << c.wholeWord << " regex " << c.regularExpressions);
        const ReplacePattern pattern(c.findText, c.wholeWord, c.regularExpressions);
        const ReplaceResult result = ReplaceMatches(pattern, c.text, c.replacement);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.text, c.result);
    }
}

// A match at every character of a long text, in both cases: each is found in
// the text folded once, at its own place.
TEST(ReplaceMatches, EveryCharacterOfALongTextIsReplaced)
{
    std::wstring text;
    for (int i = 0; i < 5000; ++i) text += L"aA";
    const ReplaceResult result = ReplaceMatches(ReplacePattern(L"{a}", false, true), text, L"<$1>");
    EXPECT_EQ(result.outcome, ReplaceOutcome::Replaced);
    std::wstring expected;
    // The search ignores case, but the group returns the letter as the text has it, so a and A
    // come back as they were.
    for (int i = 0; i < 5000; ++i) expected += L"<a><A>";
    EXPECT_EQ(result.text, expected);
}

TEST(ReplaceMatches, AnInvalidExpressionLeavesTheTextAndKeepsItsMessage)
{
    const ReplacePattern pattern(L"[a-z", false, true);
    EXPECT_FALSE(pattern.IsValid());
    EXPECT_EQ(pattern.GetError(), L"A closing bracket was expected");
    const ReplaceResult result = ReplaceMatches(pattern, L"abc", L"x");
    // Callers can tell this outcome from NoMatch, although the text is unchanged in both.
    EXPECT_EQ(result.outcome, ReplaceOutcome::InvalidExpression);
    EXPECT_EQ(result.text, L"abc");

    // Off, the same text is a literal and valid.
    EXPECT_TRUE(ReplacePattern(L"[a-z", false, false).IsValid());
}

TEST(SubstituteGroups, ReferencesArePutInFromTheFirstGroupUpwards)
{
    // Group 1 covers "a", group 2 took no part, and group 3 covers "$2", text that itself looks
    // like a reference.
    PatternMatch match;
    match.whole = {0, 4};
    match.groups = {PatternMatch::Range{0, 1}, std::nullopt, PatternMatch::Range{2, 4}};
    const std::wstring text = L"ab$2";
    // In "$1-$2-$3", $1 becomes a, $2 becomes nothing, and only then does $3 bring in "$2", whose
    // turn has passed, so it stays: "a--$2". For the same reason "$31" ends as "$21". There is no
    // fourth group, so $4 stays as written.
    struct {
        const wchar_t* replacement;
        const wchar_t* result;
    } const cases[] = {
        {L"$1-$2-$3", L"a--$2"}, {L"$3", L"$2"}, {L"$31", L"$21"}, {L"$$1", L"$a"},
        {L"$4", L"$4"},          {L"", L""},     {L"{$1}", L"{a}"},
    };
    for (const auto& c : cases) EXPECT_EQ(SubstituteGroups(c.replacement, text, match), c.result) << c.replacement;
}

} // namespace
