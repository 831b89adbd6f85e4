/*
 * Checks the value comparisons behind the search code: the word for a data type code, whether
 * custom property maps, name sets and ordered lists differ, and the joined texts made from them.
 * Each table test walks its cases in one loop and streams the row's label or code into the
 * expectation, so a failure tells which row broke.
 */
#include "search/compare/comparevalues.h"

#include "classstore/custompropertyedits.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

StringPairMap Pairs(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs)
{
    StringPairMap map;
    for (const auto& [name, value] : pairs) map.SetAt(name, value);
    return map;
}

TEST(CompareValues, DataTypeWordsCoverEveryCodeAndNothingElse)
{
    // The neighbours of the range 1 to 8, namely 0, 9 and -1, must give an empty word.
    const std::pair<int, const wchar_t*> cases[] = {
        {0, L""},       {1, L"Binary"}, {2, L"Boolean"}, {3, L"Date"}, {4, L"Enumeration"}, {5, L"Integer"},
        {6, L"Object"}, {7, L"Real"},   {8, L"String"},  {9, L""},     {-1, L""},
    };
    for (const auto& [code, word] : cases) {
        EXPECT_EQ(compare::DataTypeWord(static_cast<AttributeType>(code)), word) << code;
    }
}

TEST(CompareValues, CustomPropertiesDifferByCountNameOrValueButNotByCase)
{
    struct Case {
        const char* what;
        StringPairMap working;
        StringPairMap comparison;
        bool differ;
    };
    // "case only" changes the case of name and value at once. "one name" keeps count and value
    // equal, so only the names can tell the maps apart.
    const Case cases[] = {
        {"same pairs", Pairs({{L"a", L"1"}, {L"b", L"2"}}), Pairs({{L"a", L"1"}, {L"b", L"2"}}), false},
        {"case only", Pairs({{L"Colour", L"Red"}}), Pairs({{L"COLOUR", L"red"}}), false},
        {"one value", Pairs({{L"a", L"1"}, {L"b", L"2"}}), Pairs({{L"a", L"1"}, {L"b", L"3"}}), true},
        {"one name", Pairs({{L"a", L"1"}}), Pairs({{L"c", L"1"}}), true},
        {"one more", Pairs({{L"a", L"1"}}), Pairs({{L"a", L"1"}, {L"b", L"2"}}), true},
        {"both empty", Pairs({}), Pairs({}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CustomPropertiesDiffer(c.working, c.comparison), c.differ) << c.what;
    }
    // The pairs go in as b, a and come out as a, b, so the text does not follow the order of
    // insertion.
    EXPECT_EQ(compare::CustomPropertiesText(Pairs({{L"b", L"2"}, {L"a", L"1"}})), L"a=1;b=2");
}

TEST(CompareValues, NameSetsIgnoreOrderWhileListsDoNot)
{
    using Names = std::vector<std::wstring>;
    struct Case {
        const char* what;
        Names working;
        Names comparison;
        bool setsDiffer;
        bool listsDiffer;
    };
    // Only "other order" parts the two answers: A, B and B, A hold the same names, but differ at
    // the first position.
    const Case cases[] = {
        {"equal", {L"A", L"B"}, {L"A", L"B"}, false, false},
        {"other order", {L"A", L"B"}, {L"B", L"A"}, false, true},
        {"other case", {L"a", L"B"}, {L"A", L"b"}, false, false},
        {"one added", {L"A", L"X", L"B"}, {L"A", L"B"}, true, true},
        {"one missing", {L"A"}, {L"A", L"B"}, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compare::NameSetsDiffer(c.working, c.comparison), c.setsDiffer) << c.what;
        EXPECT_EQ(compare::ListsDiffer(c.working, c.comparison), c.listsDiffer) << c.what;
    }
    EXPECT_EQ(compare::Join({L"Process", L"Mechanical"}, L", "), L"Process, Mechanical");
}

} // namespace
