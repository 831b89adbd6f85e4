/*
 * Checks how ReplaceInRows fills the pending text of found rows from values in the store, and when
 * a later call keeps or clears it. The first test gives each pattern a fresh row. The second takes
 * the same three rows through two calls, so that what one call leaves behind is the start of the
 * next. The rows to work on are chosen by index, and the others must come out untouched.
 */
#include "search/replace_fixture.h"

#include "classstore/csitemtype.h"
#include "search/replace/replacerows.h"
#include "search/replacematches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ReplaceRows = vxtest::ReplaceFixtureTest;

// One Replace on one row, from its current value: Flow's display name is
// "Pump flow", its description "pump and pump".
TEST_F(ReplaceRows, EachRowGetsTheReplacedCurrentValue)
{
    // An empty pending stands for no match, for an empty search text, and also for a replacement
    // that would leave the value empty, as when "Pump flow" is replaced by nothing.
    struct Case {
        ReplaceProperty property;
        const wchar_t* find;
        const wchar_t* replacement;
        bool wholeWord;
        bool regularExpressions;
        std::wstring pending;
    };
    // With expressions on, {Pu}mp matches the Pump of "Pump flow" and keeps Pu as group 1, so $1ll
    // gives "Pull flow". With them off, the braces and $1 are plain characters. A whole-word match
    // has to cover the entire value: pump fails on "Pump flow", while "pump flow" succeeds.
    const std::vector<Case> cases = {
        {ReplaceProperty::DisplayName, L"{Pu}mp", L"$1ll", false, true, L"Pull flow"},
        {ReplaceProperty::DisplayName, L"{Pu}mp", L"{$1}ll", false, true, L"{Pu}ll flow"},
        {ReplaceProperty::DisplayName, L"{Pu}mp", L"$1ll", false, false, L""},
        {ReplaceProperty::DisplayName, L"pump", L"$1ll", false, false, L"$1ll flow"},
        {ReplaceProperty::Description, L"p.mp", L"valve", false, false, L""},
        {ReplaceProperty::Description, L"p.mp", L"valve", false, true, L"valve and valve"},
        {ReplaceProperty::Description, L"PUMP", L"valve", false, false, L"valve and valve"},
        {ReplaceProperty::Description, L"^p", L"X", false, true, L"Xump and pump"},
        {ReplaceProperty::DisplayName, L"pump flow", L"valve", true, false, L"valve"},
        {ReplaceProperty::DisplayName, L"pump", L"valve", true, false, L""},
        {ReplaceProperty::DisplayName, L"pump|flow", L"valve", true, true, L""},
        {ReplaceProperty::DisplayName, L"Pump flow", L"", false, false, L""},
        {ReplaceProperty::DisplayName, L"", L"valve", false, false, L""},
        {ReplaceProperty::Name, L"low", L"ood", false, false, L"Food"},
    };
    for (const Case& c : cases) {
        // The text of the row is just Flow, so a result such as "Pull flow" can only come from the
        // display name in the store.
        std::vector<FoundRow> rows = {Row(ItemAttribute, L"Pump", L"Flow")};
        const ReplacePattern pattern(c.find, c.wholeWord, c.regularExpressions);
        ReplaceInRows(store, c.property, pattern, c.replacement, rows, std::vector<std::size_t>{0});
        EXPECT_EQ(rows[0].pending, c.pending) << c.find << L" -> " << c.replacement;
    }
}

// Only the chosen rows change; a row that may not be changed, and every row
// under an invalid expression, keep what they had; a later Replace without
// a match takes the pending value away.
TEST_F(ReplaceRows, RowsKeepOrLoseTheirPendingValuesByTheLastReplace)
{
    std::vector<FoundRow> rows = {Row(ItemAttribute, L"Pump", L"Flow", L"earlier"),
                                  Row(ItemAttribute, L"Valve", L"Seat", L""),
                                  Row(ItemAttribute, L"Motor", L"Speed", L"kept")};
    // Indexes into rows; Motor at index 2 is left out on purpose, to show that its pending text
    // survives.
    const std::vector<std::size_t> firstTwo = {0, 1};

    // The bracket is never closed, so the pattern is invalid and the call leaves even the chosen
    // rows as they are.
    ReplaceInRows(store, ReplaceProperty::Description, ReplacePattern(L"[a-z", false, true), L"x", rows, firstTwo);
    EXPECT_EQ(rows[0].pending, L"earlier");

    // Flow's description "pump and pump" holds no seat, so this valid call clears "earlier", where
    // the invalid one before kept it.
    ReplaceInRows(store, ReplaceProperty::Description, ReplacePattern(L"seat", false, false), L"disc", rows,
                  firstTwo);
    EXPECT_EQ(rows[0].pending, L"") << "no match in Flow's description";
    EXPECT_EQ(rows[1].pending, L"") << "Valve may not be changed";
    EXPECT_EQ(rows[2].pending, L"kept") << "not chosen";
    // The copy holds just the two rows now empty; in the full list, "kept" on Motor alone makes
    // the answer true.
    EXPECT_FALSE(AnyPendingValue(std::vector<FoundRow>(rows.begin(), rows.begin() + 2)));
    EXPECT_TRUE(AnyPendingValue(rows));
}

} // namespace
