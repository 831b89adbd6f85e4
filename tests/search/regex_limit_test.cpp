#include "globalinclude/capturingsinks.h"
#include "search/findcriteria.h"
#include "search/regex/compiledpattern.h"
#include "search/replacematches.h"

#include <gtest/gtest.h>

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

} // namespace
