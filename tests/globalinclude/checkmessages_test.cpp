/*
 * Pins down the table of check messages: its counts, its ids, the exact texts of selected rows and
 * the record that ends it. Rows are read by position and also looked up by id, and the two must
 * lead to the same address. Position and id are different things here, because the table is not in
 * id order.
 */
#include "globalinclude/checkmessages.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

TEST(CheckMessages, SeventyRowsWithUniqueIdsThenTheEndRecord)
{
    // Seventy distinct ids with 0 as the smallest and 69 as the largest leave no gap, so each id
    // in that range occurs exactly once.
    std::set<std::int32_t> ids;
    int errors = 0;
    int warnings = 0;
    for (std::size_t i = 0; i < kCheckMessageRows; ++i) {
        const CheckMessage& row = g_CheckMessages[i];
        // These two stop the test at a null text, because the string view below would read through
        // the pointer.
        ASSERT_NE(row.code, nullptr) << "row " << i;
        ASSERT_NE(row.format, nullptr) << "row " << i;
        ids.insert(static_cast<std::int32_t>(row.id));
        // Anything but 3 is counted as a warning.
        const std::int32_t severity = static_cast<std::int32_t>(row.severity);
        (severity == 3 ? errors : warnings) += 1;
        const std::wstring_view code(row.code);
        EXPECT_EQ(code.size(), 6u) << "row " << i;
        // The prefix names the severity everywhere: E- errors, W- warnings.
        EXPECT_EQ(code.substr(0, 2), severity == 3 ? L"E-" : L"W-") << "row " << i;
    }
    EXPECT_EQ(ids.size(), kCheckMessageRows);
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), 69);
    EXPECT_EQ(errors, 48);
    EXPECT_EQ(warnings, 22);

    // The end record sits just past the counted rows, so the array holds one element more than
    // kCheckMessageRows.
    const CheckMessage& end = g_CheckMessages[kCheckMessageRows];
    EXPECT_EQ(static_cast<std::int32_t>(end.id), 70);
    EXPECT_EQ(static_cast<std::int32_t>(end.severity), 3);
    EXPECT_EQ(end.code, nullptr);
    EXPECT_EQ(end.format, nullptr);
}

// One expected row, with its position kept apart from its id: position 5 holds id 6, and position
// 8 holds id 4.
struct RowCase {
    std::size_t position;
    std::int32_t id;
    std::int32_t severity;
    const wchar_t* code;
    const wchar_t* format;
};

class CheckMessageRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(CheckMessageRowTest, RowHoldsItsExactTexts)
{
    const RowCase c = GetParam();
    const CheckMessage& row = g_CheckMessages[c.position];
    EXPECT_EQ(static_cast<std::int32_t>(row.id), c.id);
    EXPECT_EQ(static_cast<std::int32_t>(row.severity), c.severity);
    EXPECT_STREQ(row.code, c.code);
    EXPECT_STREQ(row.format, c.format);
    // Lookup must search by id and not use it as an index: id 18 is found at position 31. A code
    // would not do as key, since ids 9 and 10 share E-Z102.
    EXPECT_EQ(FindCheckMessage(CheckMessageId{c.id}), &row);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckMessageRowTest,
    ::testing::Values(
        RowCase{0, 0, 3, L"E-C101", L"%ls"},
        RowCase{5, 6, 3, L"E-C106", L"Superclass '%s' cannot be used as it creates a circular inheritance."},
        RowCase{8, 4, 3, L"E-C109", L"The Display Name Attribute '%ls' is not a case-fixed attribute"},
        RowCase{11, 9, 3, L"E-Z102", L"Role '%ls' does not have a class set"},
        RowCase{12, 10, 3, L"E-Z102", L"Role '%ls' has a class (%ls) set that does not exist"},
        RowCase{31, 18, 2, L"W-A201",
                L"Attribute type has been set to Real but no QuantityType has been selected. Defaulted to Dimensionless"},
        RowCase{68, 68, 2, L"W-O203",
                L"Total length of option is %s while only 255 allowed for Excel Sheetwright export. Consider shorter names"},
        RowCase{69, 69, 2, L"W-R204",
                L"The class type of the Class attribute could not be determined, so the class type of the Composite "
                L"attribute may not match"}));

TEST(CheckMessages, LookupFindsEveryRowButNeverTheEndRecord)
{
    for (std::size_t i = 0; i < kCheckMessageRows; ++i) {
        EXPECT_EQ(FindCheckMessage(g_CheckMessages[i].id), &g_CheckMessages[i]);
    }
    // The end record does carry id 70, yet a lookup must not return it, as its texts are null.
    EXPECT_EQ(FindCheckMessage(CheckMessageId{70}), nullptr);
    EXPECT_EQ(FindCheckMessage(CheckMessageId{-1}), nullptr);
    EXPECT_EQ(FindCheckMessage(CheckMessageId{1000}), nullptr);
}

} // namespace
