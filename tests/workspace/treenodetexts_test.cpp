#include "app/workspace/librarytree/treenodetexts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A huge page (2 MB) of UTF-16 units: the largest block texts share.
constexpr std::size_t kPageUnits = (std::size_t{2} << 20) / sizeof(char16_t);

// Texts of the lengths, each of a unit of its own, so that a text overwritten
// by another or read from the wrong place shows.
std::vector<std::u16string> NodeTextsOfLengths(const std::vector<std::size_t>& lengths)
{
    std::vector<std::u16string> texts;
    for (std::size_t at = 0; at < lengths.size(); ++at) {
        texts.emplace_back(lengths[at], static_cast<char16_t>(u'A' + at % 50));
    }
    return texts;
}

// Copies every text, then reads each copy back.
void CopyAndExpectBack(TreeNodeTexts& texts, const std::vector<std::u16string>& originals)
{
    std::vector<std::u16string_view> copies;
    std::size_t units = texts.UsedUnits();
    for (const std::u16string& text : originals) {
        copies.push_back(texts.Copy(text));
        units += text.size();
    }
    EXPECT_EQ(texts.UsedUnits(), units);
    for (std::size_t at = 0; at < originals.size(); ++at) {
        EXPECT_EQ(copies[at], originals[at]) << "text " << at;
    }
}

struct NodeTextsCase {
    const char* name;
    std::vector<std::size_t> lengths;
};

// Every copy reads back whole, in blocks that grow and in blocks of the room
// reserved: short texts that fill many blocks, empty ones, one that does not
// fit the room left in its block, and texts longer than a huge page between
// short ones.
TEST(TreeNodeTexts, EveryCopyReadsBackWhole)
{
    const std::vector<NodeTextsCase> cases = {
        {"none", {}},
        {"empty texts", {0, 0, 4, 0}},
        {"many short texts over many blocks", std::vector<std::size_t>(60000, 23)},
        {"a text longer than the room left", {4000, 4000, 9000, 10}},
        {"texts longer than a huge page between short ones", {5, kPageUnits + 7, 5, kPageUnits - 1, 3, 3 * kPageUnits}},
    };
    for (const NodeTextsCase& c : cases) {
        for (const std::size_t reserved : {std::size_t{0}, 100 * kPageUnits}) {
            SCOPED_TRACE(std::string(c.name) + (reserved != 0 ? ", room reserved" : ""));
            TreeNodeTexts texts;
            texts.Reserve(reserved);
            CopyAndExpectBack(texts, NodeTextsOfLengths(c.lengths));
        }
    }
}

// While a node is left, a reset forgets nothing: its text still reads and
// the next copies go beside it. Once no node is left, the texts start again
// at the first block, and refills of more, fewer, no and longer texts read
// back whole.
TEST(TreeNodeTexts, AResetForgetsTheTextsOnlyWithNoNodeLeft)
{
    TreeNodeTexts texts;
    const std::u16string first = u"Pump";
    const std::u16string_view kept = texts.Copy(first);
    texts.NodeMade();
    texts.Reset();
    EXPECT_EQ(texts.UsedUnits(), first.size());
    CopyAndExpectBack(texts, NodeTextsOfLengths(std::vector<std::size_t>(20000, 9)));
    EXPECT_EQ(kept, first);

    texts.NodeGone();
    texts.Reset();
    EXPECT_EQ(texts.UsedUnits(), 0u);
    EXPECT_EQ(texts.Copy(u"Valve").data(), kept.data());

    const std::vector<NodeTextsCase> refills = {
        {"as many", std::vector<std::size_t>(20000, 9)},
        {"more", std::vector<std::size_t>(90000, 9)},
        {"fewer", std::vector<std::size_t>(300, 9)},
        {"none", {}},
        {"longer", {kPageUnits + 1, 17, 2 * kPageUnits}},
    };
    for (const NodeTextsCase& refill : refills) {
        SCOPED_TRACE(refill.name);
        texts.Reset();
        CopyAndExpectBack(texts, NodeTextsOfLengths(refill.lengths));
    }
}

} // namespace
