#include "platform/nocase.h"
#include "platform/textranks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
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

// The ranks as a plain sort of the texts gives them.
std::vector<int> RanksBySorting(const std::vector<std::wstring_view>& texts)
{
    std::vector<std::wstring_view> sorted = texts;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::vector<int> ranks;
    for (const std::wstring_view text : texts) {
        ranks.push_back(static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), text) - sorted.begin()));
    }
    return ranks;
}

// Texts that share long beginnings, end inside or at the edge of a few
// characters compared at once, repeat, hold a NUL or hold values no character
// has (negative, or past the last code point) rank as a plain sort ranks them.
TEST(TextRanks, LongSharedBeginningsAndOddValuesRankAsAPlainSort)
{
    const std::wstring shared(40, L'q');
    const std::vector<std::wstring> made = {
        shared, shared + L"a", shared + L"ab", shared + L"abc", shared + L"abcd", shared + L"b", shared,
        shared + L"abc", L"", std::wstring(1, L'\0'), std::wstring(2, L'\0'), L"a", std::wstring(L"a\0b", 3),
        L"a" + std::wstring(1, static_cast<wchar_t>(-5)), L"a" + std::wstring(1, static_cast<wchar_t>(0x7fffffff)),
        L"a" + std::wstring(1, static_cast<wchar_t>(0x1fffff)), L"a" + std::wstring(1, static_cast<wchar_t>(0x1ffffe)),
        L"a\U0010FFFF", L"Attribute 0010", L"Attribute 0009", L"Attribute 10000", L"Attribute 0010",
    };
    std::vector<std::wstring_view> texts(made.begin(), made.end());
    EXPECT_EQ(RankTexts(texts), RanksBySorting(texts));
    // The same texts in many orders, and numbered names of every width.
    for (std::size_t turn = 0; turn < texts.size(); ++turn) {
        std::rotate(texts.begin(), texts.begin() + 1, texts.end());
        std::swap(texts[turn], texts[(turn * 7) % texts.size()]);
        EXPECT_EQ(RankTexts(texts), RanksBySorting(texts)) << "turn " << turn;
    }
    std::vector<std::wstring> numbered;
    for (int n = 1500; n > 0; n -= 7) numbered.push_back(L"Attribute " + std::to_wstring(n % 1000) + L"-" + std::to_wstring(n));
    const std::vector<std::wstring_view> names(numbered.begin(), numbered.end());
    EXPECT_EQ(RankTexts(names), RanksBySorting(names));
}

// Texts that come in ascending runs one after another (a list stored in
// order with rows added at its end, a few such lists joined), with names
// repeated across runs, rank as a plain sort ranks them for any number of
// runs, and so do texts in falling order.
TEST(TextRanks, TextsInAscendingRunsRankAsAPlainSort)
{
    const auto name = [](int n) {
        std::wstring digits = std::to_wstring(n);
        return L"Attribute " + std::wstring(4 - std::min<std::size_t>(digits.size(), 4), L'0') + digits;
    };
    for (int runs = 1; runs <= 12; ++runs) {
        std::vector<std::wstring> made;
        for (int run = 0; run < runs; ++run) {
            for (int n = run; n < 300; n += runs + run % 3) made.push_back(name(n));
        }
        made.push_back(name(10000));
        const std::vector<std::wstring_view> texts(made.begin(), made.end());
        EXPECT_EQ(RankTexts(texts), RanksBySorting(texts)) << runs << " runs";
    }
    std::vector<std::wstring> falling;
    for (int n = 400; n > 0; --n) falling.push_back(name(n / 2));
    const std::vector<std::wstring_view> texts(falling.begin(), falling.end());
    EXPECT_EQ(RankTexts(texts), RanksBySorting(texts));
}

// Positions by rank, the smallest first or, descending, the largest first;
// ties in the order given either way.
TEST(TextRanks, OrderOfRanksIsAStableSortByRank)
{
    struct Case {
        std::vector<int> ranks;
        bool descending;
        std::vector<std::size_t> order;
    };
    const Case cases[] = {
        {{}, false, {}},
        {{0}, false, {0}},
        {{2, 0, 1, 0, 2}, false, {1, 3, 2, 0, 4}},
        {{0, 0, 0}, false, {0, 1, 2}},
        {{3, 2, 1, 0}, false, {3, 2, 1, 0}},
        {{}, true, {}},
        {{0}, true, {0}},
        {{2, 0, 1, 0, 2}, true, {0, 4, 2, 1, 3}},
        {{0, 0, 0}, true, {0, 1, 2}},
        {{0, 1, 2, 3}, true, {3, 2, 1, 0}},
    };
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        EXPECT_EQ(OrderOfRanks(cases[at].ranks, cases[at].descending), cases[at].order) << "case " << at;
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
    std::wstring keys = L"Kept";
    AppendFoldedKey(keys, L"AND Z");
    EXPECT_EQ(keys, L"Keptand z");
}

} // namespace
