#include "app/workspace/lists/itemlistrows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Expected {
    ItemHandle item;
    std::vector<std::wstring> cells;
};

void ExpectSame(const ItemListRows& rows, const std::vector<Expected>& expected)
{
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(rows.Item(row), expected[row].item) << "row " << row;
        for (std::size_t column = 0; column < 3; ++column) {
            EXPECT_EQ(rows.Cell(row, column), expected[row].cells[column]) << "row " << row << " column " << column;
        }
        EXPECT_TRUE(rows.Cell(row, 3).empty());
    }
    EXPECT_TRUE(rows.Cell(expected.size(), 0).empty());
}

// Rows inserted anywhere, their texts set again and rows erased, in a seeded
// mix long enough that replaced texts outgrow the shown ones many times over:
// every row keeps its item and shows its own texts, with fewer texts given than
// columns showing empty cells and more dropped.
TEST(ItemListRows, RowsKeepTheirItemsAndTextsThroughInsertsSetsAndErases)
{
    ItemListRows rows(3);
    std::vector<Expected> expected;
    std::mt19937 random(53);
    const auto texts = [&random](std::uint64_t id) {
        std::vector<std::wstring> cells;
        const std::size_t count = random() % 5;
        for (std::size_t at = 0; at < count; ++at) {
            cells.push_back(std::wstring(random() % 40, static_cast<wchar_t>(L'a' + at)) + std::to_wstring(id));
        }
        return cells;
    };
    const auto shown = [](std::vector<std::wstring> cells) {
        cells.resize(3);
        return cells;
    };
    for (std::uint64_t step = 1; step <= 2000; ++step) {
        const std::size_t choice = random() % 4;
        if (expected.empty() || choice == 0 || choice == 1) {
            const std::size_t at = random() % (expected.size() + 1);
            const ItemHandle item{7, ItemClass, step};
            const std::vector<std::wstring> cells = texts(step);
            rows.Insert(at, item, std::vector<std::wstring_view>(cells.begin(), cells.end()));
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), Expected{item, shown(cells)});
        } else if (choice == 2) {
            const std::size_t at = random() % expected.size();
            const std::vector<std::wstring> cells = texts(step);
            rows.SetCells(at, std::vector<std::wstring_view>(cells.begin(), cells.end()));
            expected[at].cells = shown(cells);
        } else {
            const std::size_t at = random() % expected.size();
            rows.Erase(at);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
        }
        if (step % 101 == 0) ExpectSame(rows, expected);
    }
    ExpectSame(rows, expected);
    rows.Clear();
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(rows.Cell(0, 0).empty());
}

// A list cleared and filled again, as a refresh does, with texts longer than a
// cell's old room (48 characters) and than a huge page, with more rows and
// texts than the fill before, with fewer, and with none: every row shows its
// own texts.
TEST(ItemListRows, RefillsOfMoreFewerLongerAndNoTextsShowTheirOwnTexts)
{
    struct Fill {
        const char* name;
        std::size_t rows;
        std::size_t length;
    };
    const Fill fills[] = {
        {"short texts", 5000, 12},
        {"longer than a cell's old room", 5000, 300},
        {"more rows and texts", 40000, 60},
        {"fewer rows", 7, 20},
        {"a text longer than a huge page", 2, 600000},
        {"no rows", 0, 10},
        {"empty texts", 300, 0},
        {"after the long ones, many short", 20000, 9},
    };
    ItemListRows rows(3);
    for (const Fill& fill : fills) {
        SCOPED_TRACE(fill.name);
        rows.Clear();
        std::vector<Expected> expected;
        for (std::size_t row = 0; row < fill.rows; ++row) {
            const ItemHandle item{7, ItemClass, row + 1};
            std::vector<std::wstring> cells;
            for (std::size_t column = 0; column < 3; ++column) {
                const auto mark = static_cast<wchar_t>(L'a' + (row + column) % 26);
                cells.push_back(fill.length == 0 ? std::wstring() : std::wstring(fill.length - 1, mark) + L'|');
            }
            rows.Insert(row, item, std::vector<std::wstring_view>(cells.begin(), cells.end()));
            expected.push_back(Expected{item, cells});
        }
        ExpectSame(rows, expected);
    }
}

} // namespace
