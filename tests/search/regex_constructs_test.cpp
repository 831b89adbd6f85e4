/*
 * Exercises the pattern syntax piece by piece: groups, repeats, negation, abbreviations, bracket
 * sets, alternatives and empty patterns. The large table goes through ExpectMatch. The tests after
 * it use CompiledPattern directly for what a row cannot express: a start offset, the group count
 * and characters such as NUL, which would end a C string.
 */
#include "patterncases.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using regextest::kNone;
using regextest::MatchCase;

TEST(RegexConstructs, EachConstructMatchesWhatItStandsFor)
{
    // A list holding this one empty optional is not itself empty, so ExpectMatch still compares
    // the groups and a row can demand that a group took no part.
    const std::optional<std::wstring> unset;
    // Braces capture instead of counting, so a{2} matches "a2". A ! refuses what follows without
    // consuming it, so a!b takes just the a of "ac". Repeats give characters back, so a++a still
    // matches "aaa". Groups are numbered from 0, and a backreference to one that took no part
    // matches the empty text, which lets {a}?\0b match "b". \n takes only the \r of "\r\n", and \t
    // is the letter t.
    const MatchCase cases[] = {
        {L"{Pu}mp", false, false, L"Pump", 0, 4, {L"Pu"}},
        {L"\\d+", false, false, L"ab12", 2, 4},
        {L"a\\bb", false, false, L"a b", 0, 3},
        {L"a\\bb", false, false, L"a\tb", 0, 3},
        {L"a\\bb", false, false, L"ab", kNone, 0},
        {L"a!b", false, false, L"ac", 0, 1},
        {L"a!b", false, false, L"ab", kNone, 0},
        {L"a!b+c", false, false, L"abbc", kNone, 0},
        {L"x$y", false, false, L"x$y", 0, 3},
        {L"x^y", false, false, L"x^y", 0, 3},
        {L".", false, false, L"\n", 0, 1},
        {L"a.b", false, false, L"a\r\nb", kNone, 0},
        {L"a{2}", false, false, L"a2", 0, 2, {L"2"}},
        {L"a{2}", false, false, L"aa", kNone, 0},
        {L"a++", false, false, L"aaa", 0, 3},
        {L"a++a", false, false, L"aaa", 0, 3},
        {L"a+*a", false, false, L"aa", 0, 2},
        {L"a+?", false, false, L"aaa", 0, 1},
        {L"a*?b", false, false, L"aab", 0, 3},
        {L"a??b", false, false, L"ab", 0, 2},
        {L"\\w", false, false, L"abc1", 0, 3},
        {L"\\q", false, false, L"say \"hi\"", 4, 8},
        {L"\\q", false, false, L"it is 'x' or", 6, 9},
        {L"\\n", false, false, L"a\nb", 1, 2},
        {L"\\n", false, false, L"a\r\nb", 1, 2},
        {L"\\n", false, false, L"a\rb", 1, 2},
        {L"{a}\\0", false, false, L"aa", 0, 2},
        {L"{a}\\0", false, false, L"ab", kNone, 0},
        {L"{a}?\\0b", false, false, L"b", 0, 1, {unset}},
        {L"{a}|{b}", false, false, L"b", 0, 1, {unset, L"b"}},
        {L"{a{b}}c", false, false, L"abc", 0, 3, {L"ab", L"b"}},
        {L"\\a+", false, false, L"-x9-", 1, 3},
        {L"\\c+", false, false, L"1xY2", 1, 3},
        {L"\\h+", false, false, L"xF0g", 1, 3},
        {L"\\z", false, false, L"ab123c", 2, 5},
        {L"\\t", false, false, L"\tt", 1, 2},
        {L"\\x41", false, false, L"x41", 0, 3},
        {L"\\.", false, false, L"ab.", 2, 3},
        {L"\\Q", false, false, L"aQ", 1, 2},
        {L"[a-c]+", false, false, L"xbcay", 1, 4},
        {L"[^a-c]", false, false, L"abcd", 3, 4},
        {L"[-a]+", false, false, L"x-a-", 1, 4},
        {L"[a-]+", false, false, L"x-a-", 1, 4},
        {L"[\\]]", false, false, L"a]", 1, 2},
        {L"[\\d]", false, false, L"1d", 1, 2},
        {L"[.]", false, false, L"a.", 1, 2},
        {L"]", false, false, L"a]", 1, 2},
        {L"a|bc", false, false, L"xbc", 1, 3},
        {L"(ab)+", false, false, L"ababx", 0, 4},
        {L"(a|)b", false, false, L"b", 0, 1},
        {L"", false, false, L"abc", 0, 0},
        {L"()", false, false, L"ab", 0, 0},
        {L"a|", false, false, L"b", 0, 0},
        {L"!!a", false, false, L"ba", 1, 1},
        {L"#", false, false, L"a#", 1, 2},
        {L"\u00e9", false, false, L"caf\u00e9", 3, 4},
        {L"\U0001F600", false, false, L"x\U0001F600", 1, 2},
    };
    for (const MatchCase& c : cases) regextest::ExpectMatch(c);
}

TEST(RegexConstructs, SearchStartsAtTheOffsetButTheStartAnchorStaysAtTheTextStart)
{
    // An a stands at offset 1, yet ^a fails because the anchor means position 0 of the text, not
    // the place where the search begins.
    const CompiledPattern anchored(L"^a", false, false);
    EXPECT_FALSE(anchored.Search(L"aaa", 1).has_value());
    const CompiledPattern plain(L"a", false, false);
    const std::optional<PatternMatch> match = plain.Search(L"aaa", 1);
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->whole.begin, 1u);
    // Offset 4 lies past the end of the three characters; that is no match rather than an error.
    EXPECT_FALSE(plain.Search(L"aaa", 4).has_value());
}

TEST(RegexConstructs, GroupsAreCountedByTheirOpeningBraces)
{
    const CompiledPattern pattern(L"{a{b}}(c){d}", false, false);
    // {a{b}} opens groups 0 and 1 and {d} opens group 2; (c) groups without capturing, so it adds
    // nothing to the count.
    EXPECT_EQ(pattern.GroupCount(), 3u);
}

TEST(RegexConstructs, EveryCharacterValueStandsForItself)
{
    // A lone surrogate and values above 0x10FFFF are not valid Unicode, so this fails if compiling
    // or searching insists on well-formed text.
    const wchar_t values[] = {L'\0', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x10FFFF),
                              static_cast<wchar_t>(0x7FFFFFFF), static_cast<wchar_t>(-1)};
    for (const wchar_t value : values) {
        SCOPED_TRACE(static_cast<unsigned long>(static_cast<std::uint32_t>(value)));
        const std::wstring one(1, value);
        // The value bare, in a bracket set, and as both ends of a range.
        for (const std::wstring& pattern : {one, L"[" + one + L"]", L"[" + one + L"-" + one + L"]+"}) {
            const CompiledPattern compiled(pattern, true, false);
            const std::optional<PatternMatch> match = compiled.Search(L"ab" + one + L"c");
            ASSERT_TRUE(match.has_value());
            EXPECT_EQ(match->whole.begin, 2u);
            EXPECT_FALSE(compiled.Search(L"abc").has_value());
        }
    }
}

} // namespace
