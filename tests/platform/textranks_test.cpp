#include "platform/nocase.h"
#include "platform/textranks.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

// Ranks follow the ordinal order of the texts: capitals before lower case,
// characters past ASCII by their value, a prefix before what extends it, and
// equal texts share a rank wherever they stand.
TEST(TextRanks, RankTheTextsInOrdinalOrderWithTiesSharingARank)
{
    struct Case {
        std::vector<std::wstring_view> texts;
        std::vector<int> ranks;
    };
    const Case cases[] = {
        {{}, {}},
        {{L"only"}, {0}},
        {{L"pump", L"Pump", L"PUMP"}, {2, 1, 0}},
        {{L"b", L"a", L"b", L"a"}, {1, 0, 1, 0}},
        {{L"Pumps", L"Pump", L"", L"Pump"}, {2, 1, 0, 1}},
        {{L"\u00e9t\u00e9", L"zeta", L"\u00c9t\u00e9", L"Zeta"}, {3, 1, 2, 0}},
        {{L"_x", L"Zx", L"ax"}, {1, 0, 2}},
        {{L"\U0001F600", L"\uFFFD", L"\u4E2D"}, {2, 1, 0}},
    };
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        EXPECT_EQ(RankTexts(cases[at].texts), cases[at].ranks) << "case " << at;
    }
}

// Keys in ordinal order stand as CompareNoCase orders their texts: A-Z fold
// and nothing else, so accented capitals, symbols between the two alphabets
// and texts that differ only in case keep the places CompareNoCase gives them.
TEST(TextRanks, FoldedKeysOrderAsTheComparisonWithoutRegardToCase)
{
    const std::wstring_view texts[] = {
        L"", L"a", L"A", L"ab", L"AB", L"b", L"Z", L"z", L"_", L"[", L"`", L"{",
        L"\u00c9", L"\u00e9", L"Pump", L"pumps", L"Pump 2", L"PUMP 10", L"\U0001F600", L"\uE000",
    };
    for (const std::wstring_view left : texts) {
        for (const std::wstring_view right : texts) {
            const int byKeys = FoldedKey(left).compare(FoldedKey(right));
            const int byComparison = vx::CompareNoCase(left, right);
            EXPECT_EQ(byKeys < 0, byComparison < 0) << "left " << left.size() << " right " << right.size();
            EXPECT_EQ(byKeys == 0, byComparison == 0) << "left " << left.size() << " right " << right.size();
        }
    }
    EXPECT_EQ(FoldedKey(L"Pump \u00c9T\u00c9 [A-Z]"), L"pump \u00c9t\u00c9 [a-z]");
}

} // namespace
