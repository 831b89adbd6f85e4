#include "app/workspace/lists/textblocks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// Texts of the lengths, each filled with a character of its own so that a
// text read from the wrong place or block shows.
std::vector<std::wstring> TextsOfLengths(const std::vector<std::size_t>& lengths)
{
    std::vector<std::wstring> texts;
    for (std::size_t at = 0; at < lengths.size(); ++at) {
        texts.push_back(std::wstring(lengths[at], static_cast<wchar_t>(L'A' + at % 50)));
    }
    return texts;
}

void AppendAndExpectBack(TextBlocks& blocks, const std::vector<std::wstring>& texts)
{
    std::vector<TextBlocks::Place> places;
    std::size_t total = 0;
    for (const std::wstring& text : texts) {
        places.push_back(blocks.Append(text));
        total += text.size();
    }
    EXPECT_EQ(blocks.size(), total);
    for (std::size_t at = 0; at < texts.size(); ++at) {
        EXPECT_EQ(blocks.At(places[at], texts[at].size()), texts[at]) << "text " << at;
    }
}

// The room of blocks grows from kilobytes to a huge page (2 MB, 512K
// characters), and a text longer than that gets a block of its own.
constexpr std::size_t kPageChars = (std::size_t{2} << 20) / sizeof(wchar_t);

struct AppendCase {
    const char* name;
    std::vector<std::size_t> lengths;
};

// Every text reads back whole from where it went, in blocks that grow and in
// blocks of the room reserved: short ones that fill many blocks, empty ones,
// one that does not fit the room left in its block, and one longer than a
// huge page between short ones.
TEST(TextBlocks, EveryTextReadsBackFromItsPlace)
{
    std::vector<std::size_t> manyShort(60000, 23);
    std::vector<std::size_t> overflowing = {4000, 4000, 4000, 9000, 10};
    std::vector<std::size_t> longBetweenShort = {5, kPageChars + 7, 5, kPageChars - 1, 3, 3 * kPageChars};
    const std::vector<AppendCase> cases = {
        {"none", {}},
        {"empty texts", {0, 0, 4, 0}},
        {"many short texts over many blocks", manyShort},
        {"a text longer than the room left", overflowing},
        {"texts longer than a huge page between short ones", longBetweenShort},
    };
    for (const AppendCase& test : cases) {
        SCOPED_TRACE(test.name);
        TextBlocks blocks;
        AppendAndExpectBack(blocks, TextsOfLengths(test.lengths));
        TextBlocks reserved;
        reserved.Reserve(kPageChars / 2);
        AppendAndExpectBack(reserved, TextsOfLengths(test.lengths));
    }
}

// Cleared blocks take the next texts: as many, more (new blocks after the
// kept ones) or fewer than before, and a text longer than any kept block.
TEST(TextBlocks, ClearedBlocksTakeTextsOfAnotherSize)
{
    TextBlocks blocks;
    const std::vector<std::vector<std::size_t>> fills = {
        std::vector<std::size_t>(20000, 30),
        std::vector<std::size_t>(20000, 30),
        std::vector<std::size_t>(70000, 41),
        std::vector<std::size_t>(10, 7),
        {2 * kPageChars, 1, 2},
        {},
        std::vector<std::size_t>(30000, 19),
    };
    for (std::size_t fill = 0; fill < fills.size(); ++fill) {
        SCOPED_TRACE(fill);
        blocks.Clear();
        EXPECT_EQ(blocks.size(), 0u);
        AppendAndExpectBack(blocks, TextsOfLengths(fills[fill]));
    }
}

TEST(TextBlocks, SwappedBlocksKeepTheirTexts)
{
    TextBlocks first;
    TextBlocks second;
    const TextBlocks::Place one = first.Append(L"one");
    const TextBlocks::Place two = second.Append(L"second text");
    first.swap(second);
    EXPECT_EQ(first.At(two, 11), L"second text");
    EXPECT_EQ(second.At(one, 3), L"one");
    EXPECT_EQ(first.size(), 11u);
}

} // namespace
