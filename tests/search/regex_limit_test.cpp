#include "globalinclude/capturingsinks.h"
#include "search/findcriteria.h"
#include "search/regex/compiledpattern.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::wstring kBacktrackingText = std::wstring(30, L'x') + L"!y";
const wchar_t kLimitLine[] =
    L"The regular expression (x+x+)+y took too long on some texts; they were treated as not matching\n";

TEST(RegexLimit, ARunawayMatchIsNoMatchWithOneWarningPerPattern)
{
    vxtest::ScopedModuleCapture capture(LogSeverity::Detail);
    const CompiledPattern pattern(L"(x+x+)+y", true, false);
    EXPECT_FALSE(pattern.Search(kBacktrackingText).has_value());
    EXPECT_FALSE(pattern.Search(kBacktrackingText).has_value());
    EXPECT_TRUE(pattern.HitLimit());
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines[0].text, kLimitLine);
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
    texts.Add(OwnedString(kBacktrackingText.c_str()));
    texts.Add(OwnedString(kBacktrackingText.c_str()));
    EXPECT_FALSE(criteria.MatchAny(texts));
    EXPECT_EQ(capture.pane.Texts(), std::vector<std::wstring>{kLimitLine});

    criteria.Set(L"(x+x+)+y", false, true);
    EXPECT_FALSE(criteria.Match(kBacktrackingText.c_str()));
    EXPECT_EQ(capture.pane.Texts().size(), 2u);
}

} // namespace
