/*
 * Checks the two decisions taken from a view's custom properties: what to do with a view found
 * under the name asked for, and whether a view wants the update. Each row of a table is turned
 * into a property map, passed to the function and compared, with the row number printed on
 * failure.
 */
#include "app/workspace/seeding/seedmarks.h"

#include "globalinclude/stringpairmap.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Properties = std::vector<std::pair<const wchar_t*, const wchar_t*>>;

// Builds the map the functions take; an empty list gives an empty map, which is a case of its own.
StringPairMap Map(const Properties& properties)
{
    StringPairMap map;
    for (const auto& [name, value] : properties) map.SetAt(name, value);
    return map;
}

// The marks are read with regard to case, in their names and their values.
TEST(SeedMarks, ClassifyTheViewMetUnderTheName)
{
    struct Case {
        Properties properties;
        SeedTarget target;
    };
    // No properties at all differs from properties without the mark. Once the mark is there, any
    // value tried but "True" gives MarkedNotSeeded.
    const std::vector<Case> cases = {
        {{}, SeedTarget::DialogView},
        {{{L"Owner", L"Me"}}, SeedTarget::NotSeeded},
        {{{L"thisisseeded", L"True"}}, SeedTarget::NotSeeded},
        {{{L"ThisIsSeeded", L"False"}}, SeedTarget::MarkedNotSeeded},
        {{{L"ThisIsSeeded", L"true"}}, SeedTarget::MarkedNotSeeded},
        {{{L"ThisIsSeeded", L"True"}}, SeedTarget::Seeded},
        {{{L"Disable", L"True"}, {L"ThisIsSeeded", L"True"}}, SeedTarget::Seeded},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(ClassifySeedTarget(Map(cases[i].properties)), cases[i].target) << "case " << i;
    }
}

TEST(SeedMarks, OnlySeededViewsThatDoNotDeclineAskForTheUpdate)
{
    struct Case {
        Properties properties;
        bool asks;
    };
    // Both names must be present. Only "False" for the update declines, while ThisIsSeeded counts
    // by its presence: even with "False" the view asks.
    const std::vector<Case> cases = {
        {{}, false},
        {{{L"UpdateWhenCompositeIsUpdated", L"True"}}, false},
        {{{L"ThisIsSeeded", L"True"}}, false},
        {{{L"ThisIsSeeded", L"True"}, {L"UpdateWhenCompositeIsUpdated", L"True"}}, true},
        {{{L"ThisIsSeeded", L"False"}, {L"UpdateWhenCompositeIsUpdated", L"True"}}, true},
        {{{L"ThisIsSeeded", L"True"}, {L"UpdateWhenCompositeIsUpdated", L"false"}}, true},
        {{{L"ThisIsSeeded", L"True"}, {L"UpdateWhenCompositeIsUpdated", L"False"}}, false},
        {{{L"ThisIsSeeded", L"True"}, {L"updatewhencompositeisupdated", L"True"}}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(AsksForSeedUpdate(Map(cases[i].properties)), cases[i].asks) << "case " << i;
    }
}

} // namespace
