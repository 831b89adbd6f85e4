#include "globalinclude/capturingsinks.h"
#include "search/findcriteria.h"
#include "search/regex/compiledpattern.h"
#include "search/replacematches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const std::wstring kRegexBacktrackingText = std::wstring(30, L'x') + L"!y";
const wchar_t kRegexLimitLine[] =
    L"The regular expression (x+x+)+y took too long on some texts; they were treated as not matching\n";

TEST(RegexLimit, ARunawayMatchIsNoMatchWithOneWarningPerPattern)
{
    vxtest::ScopedModuleCapture capture(LogSeverity::Detail);
    const CompiledPattern pattern(L"(x+x+)+y", true, false);
    EXPECT_FALSE(pattern.Search(kRegexBacktrackingText).has_value());
    EXPECT_FALSE(pattern.Search(kRegexBacktrackingText).has_value());
    EXPECT_TRUE(pattern.HitLimit());
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines[0].text, kRegexLimitLine);
    EXPECT_EQ(capture.pane.lines[0].colour, kRgbRed);

    // The same pattern still matches where it needs no backtracking.
    const std::optional<PatternMatch> match = pattern.Search(L"xxy");
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->whole.end, 3u);
}

TEST(RegexLimit, CriteriaTreatALimitAsNoMatchAndLogOncePerSet)
{
    vxtest::ScopedModuleCapture capture(LogSeverity::Detail);
    CFindCriteria criteria;
    criteria.Set(L"(x+x+)+y", false, true);
    OwnedStringArray texts;
    texts.Add(OwnedString(kRegexBacktrackingText.c_str()));
    texts.Add(OwnedString(kRegexBacktrackingText.c_str()));
    EXPECT_FALSE(criteria.MatchAny(texts));
    EXPECT_EQ(capture.pane.Texts(), std::vector<std::wstring>{kRegexLimitLine});

    criteria.Set(L"(x+x+)+y", false, true);
    EXPECT_FALSE(criteria.Match(kRegexBacktrackingText.c_str()));
    EXPECT_EQ(capture.pane.Texts().size(), 2u);
}

TEST(RegexLimit, ReplaceTreatsALimitAsNoMatchAndLogsOncePerPress)
{
    vxtest::ScopedModuleCapture capture(LogSeverity::Detail);
    const ReplacePattern pattern(L"(x+x+)+y", false, true);
    for (int row = 0; row < 2; ++row) {
        const ReplaceResult result = ReplaceMatches(pattern, kRegexBacktrackingText, L"z");
        EXPECT_EQ(result.outcome, ReplaceOutcome::NoMatch);
        EXPECT_EQ(result.text, kRegexBacktrackingText);
    }
    EXPECT_EQ(capture.pane.Texts(), std::vector<std::wstring>{kRegexLimitLine});
}

// The a at the start is replaced before the search from after it runs into
// the limit: a text replaced only up to there must not become a pending value.
TEST(RegexLimit, ALimitAfterAReplacedMatchLeavesTheWholeTextUnchanged)
{
    vxtest::ScopedModuleCapture capture(LogSeverity::Detail);
    const ReplacePattern pattern(L"a|(x+x+)+y", false, true);
    const std::wstring text = L"a" + kRegexBacktrackingText;
    const ReplaceResult result = ReplaceMatches(pattern, text, L"z");
    EXPECT_EQ(result.outcome, ReplaceOutcome::NoMatch);
    EXPECT_EQ(result.text, text);
    const wchar_t line[] =
        L"The regular expression a|(x+x+)+y took too long on some texts; they were treated as not matching\n";
    EXPECT_EQ(capture.pane.Texts(), std::vector<std::wstring>{line});
}

// Patterns whose cost grows with a power of the text's length rather than
// exponentially: PCRE2's own limits count afresh at every start position, so
// only a bound on the whole text's work gives them up.
TEST(RegexLimit, AWholeTextBoundGivesUpPolynomialPatternsOnLongTexts)
{
    struct BoundCase {
        const wchar_t* pattern;
        std::wstring text;
    };
    const BoundCase cases[] = {
        {L"a+a+$", std::wstring(9999, L'a') + L"!"},
        {L"[a-z]+[a-z]+$", std::wstring(9999, L'q') + L"7"},
        {L"(a+)+$", std::wstring(30, L'a') + L"!"},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << testing::PrintToString(std::wstring(c.pattern)));
        vxtest::ScopedModuleCapture capture(LogSeverity::Detail);
        const CompiledPattern pattern(c.pattern, true, false);
        PatternMatch match;
        EXPECT_EQ(pattern.SearchSubject(pattern.Subject(c.text), 0, match), SearchOutcome::Limit);
        EXPECT_TRUE(pattern.HitLimit());
        const std::wstring line = L"The regular expression " + std::wstring(c.pattern) +
                                  L" took too long on some texts; they were treated as not matching\n";
        EXPECT_EQ(capture.pane.Texts(), std::vector<std::wstring>{line});
    }
}

// The bound is on the text, not on one search of it: the searches Replace
// makes after each match share it, and the next text starts afresh. Each
// piece costs its search about a ninth of the bound before the b matches.
TEST(RegexLimit, TheSearchesOfOneTextShareItsBound)
{
    vxtest::ScopedModuleCapture capture(LogSeverity::Detail);
    const ReplacePattern pattern(L"a+a+z|b", false, true);
    const std::wstring piece = std::wstring(40, L'a') + L"?b";
    std::wstring text;
    for (int i = 0; i < 4; ++i) text += piece;
    const std::wstring within = text;
    text += text + text + text;

    EXPECT_EQ(ReplaceMatches(pattern, text, L"c").outcome, ReplaceOutcome::NoMatch);
    const ReplaceResult result = ReplaceMatches(pattern, within, L"c");
    EXPECT_EQ(result.outcome, ReplaceOutcome::Replaced);
    EXPECT_EQ(std::count(result.text.begin(), result.text.end(), L'c'), 4);
    EXPECT_EQ(capture.pane.Texts().size(), 1u);
}

// Work that grows with the text alone is never given up, however long the
// text: a match at the end of a long description is found, and a replace of
// every character of a long text completes.
TEST(RegexLimit, WorkInProportionToALongTextCompletes)
{
    vxtest::ScopedModuleCapture capture(LogSeverity::Detail);
    const std::wstring description = std::wstring(1'000'000, L'x') + L" pump";
    const CompiledPattern word(L"pump", true, false);
    const std::optional<PatternMatch> found = word.Search(description);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->whole.begin, 1'000'001u);
    const CompiledPattern words(L"[a-z]+ [a-z]+", true, false);
    EXPECT_TRUE(words.Search(description).has_value());

    const ReplaceResult replaced = ReplaceMatches(ReplacePattern(L"a", false, true), std::wstring(100'000, L'a'), L"b");
    EXPECT_EQ(replaced.outcome, ReplaceOutcome::Replaced);
    EXPECT_EQ(replaced.text, std::wstring(100'000, L'b'));
    EXPECT_TRUE(capture.pane.Texts().empty());
}

} // namespace
