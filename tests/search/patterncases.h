#pragma once

#include "search/regex/compiledpattern.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace regextest {

inline constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// One row of a match table: the pattern compiled in one mode and searched once
// in the text; begin kNone means no match. Groups hold the group texts, a
// missing text for a group that took no part; an empty list leaves them unchecked.
struct MatchCase {
    const wchar_t* pattern;
    bool ignoreCase;
    bool wholeText;
    const wchar_t* text;
    std::size_t begin;
    std::size_t end;
    std::vector<std::optional<std::wstring>> groups = {};
};

inline std::vector<std::optional<std::wstring>> GroupTexts(const PatternMatch& match, const std::wstring& text)
{
    std::vector<std::optional<std::wstring>> texts;
    for (const std::optional<PatternMatch::Range>& group : match.groups) {
        if (group) texts.push_back(text.substr(group->begin, group->end - group->begin));
        else texts.push_back(std::nullopt);
    }
    return texts;
}

inline void ExpectMatch(const MatchCase& c)
{
    SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " on \"" << c.text << "\" ignoreCase "
                                    << c.ignoreCase << " wholeText " << c.wholeText);
    const std::wstring text = c.text;
    try {
        const CompiledPattern pattern(c.pattern, c.ignoreCase, c.wholeText);
        const std::optional<PatternMatch> match = pattern.Search(text);
        if (c.begin == kNone) {
            EXPECT_FALSE(match.has_value());
            return;
        }
        ASSERT_TRUE(match.has_value());
        EXPECT_EQ(match->whole.begin, c.begin);
        EXPECT_EQ(match->whole.end, c.end);
        if (!c.groups.empty()) {
            EXPECT_EQ(GroupTexts(*match, text), c.groups);
        }
    } catch (const PatternError& error) {
        ADD_FAILURE() << "refused: " << error.message;
    }
}

} // namespace regextest
