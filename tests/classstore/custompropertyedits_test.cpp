/*
 * Runs two operations on lists of name and value pairs through tables of cases: one tells whether
 * two lists differ, the other folds a wanted set of pairs into a definition's own pairs, given
 * what the other definitions supply. The merge answers in two ways, by its return value and by the
 * list it leaves in its second argument, so the test reads both.
 */
#include "classstore/custompropertyedits.h"

#include "classstore/cstestsupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using vxtest::AsMap;
using vxtest::Pairs;

using PropertyMap = std::map<std::wstring, std::wstring>;

TEST(CustomPropertiesDiffer, ComparesCountsNamesAndValuesWithoutRegardToCase)
{
    const struct {
        const char* label;
        StringPairMap a;
        StringPairMap b;
        bool differ;
    } cases[] = {
        {"both empty", Pairs({}), Pairs({}), false},
        {"case only", Pairs({{L"A", L"Red"}}), Pairs({{L"a", L"RED"}}), false},
        {"other count", Pairs({{L"A", L"1"}}), Pairs({{L"A", L"1"}, {L"B", L"2"}}), true},
        {"other value", Pairs({{L"A", L"1"}}), Pairs({{L"A", L"2"}}), true},
        {"other name", Pairs({{L"A", L"1"}}), Pairs({{L"B", L"1"}}), true},
        {"null and empty value", Pairs({{L"A", nullptr}}), Pairs({{L"A", L""}}), true},
        {"two null values", Pairs({{L"A", nullptr}}), Pairs({{L"A", nullptr}}), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CustomPropertiesDiffer(c.a, c.b), c.differ) << c.label;
        // The swapped order catches a comparison that walks just its first list: {A=1} against
        // {A=1, B=2} would then look equal one way round.
        EXPECT_EQ(CustomPropertiesDiffer(c.b, c.a), c.differ) << c.label;
    }
}

TEST(MergeCustomPropertyEdits, KeepsOnlyWhatTheOtherDefinitionsDoNotGive)
{
    const struct {
        const char* label;
        StringPairMap wanted;
        StringPairMap current;
        StringPairMap others;
        // Wanted FIVE over an own five keeps the old spelling and reports no change. A wanted a=X
        // that the others give as A=x is not stored at all.
        bool changed;
        // An empty value here hides a pair of the others: with A=1 given there and nothing wanted,
        // the own list must end as A="".
        PropertyMap result;
    } cases[] = {
        {"new pair", Pairs({{L"A", L"1"}, {L"B", L"2"}}), Pairs({}), Pairs({{L"A", L"1"}}), true, {{L"B", L"2"}}},
        {"removed pair hidden", Pairs({}), Pairs({}), Pairs({{L"A", L"1"}}), true, {{L"A", L""}}},
        // A name of the current pairs that the wanted set lacks always counts as a change.
        {"already hidden", Pairs({}), Pairs({{L"A", L""}}), Pairs({{L"A", L"1"}}), true, {{L"A", L""}}},
        {"hidden by a null value", Pairs({}), Pairs({{L"A", nullptr}}), Pairs({{L"A", L"1"}}), true, {{L"A", L""}}},
        {"hidden and wanted again", Pairs({{L"A", L"1"}}), Pairs({{L"A", L""}}), Pairs({{L"A", L"1"}}), true, {}},
        {"override kept in new case", Pairs({{L"A", L"FIVE"}}), Pairs({{L"A", L"five"}}), Pairs({{L"A", L"1"}}), false,
         {{L"A", L"five"}}},
        {"override dropped", Pairs({{L"A", L"1"}}), Pairs({{L"A", L"5"}}), Pairs({{L"A", L"1"}}), true, {}},
        {"override changed", Pairs({{L"A", L"7"}}), Pairs({{L"A", L"5"}}), Pairs({{L"A", L"1"}}), true, {{L"A", L"7"}}},
        {"own pair removed", Pairs({}), Pairs({{L"B", L"2"}}), Pairs({}), true, {}},
        {"repeat of others", Pairs({{L"a", L"X"}}), Pairs({}), Pairs({{L"A", L"x"}}), false, {}},
    };
    for (const auto& c : cases) {
        // The rows are const and the merge writes into this argument, so it works on a copy.
        StringPairMap current = c.current;
        StringPairMap others = c.others;
        EXPECT_EQ(MergeCustomPropertyEdits(c.wanted, current, others), c.changed) << c.label;
        EXPECT_EQ(AsMap(current), c.result) << c.label;
    }
}

} // namespace
