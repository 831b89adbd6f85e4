#include "cmp_fixture.h"

#include "classstore/csclass.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

class CompareClasses : public cmptest::CompareLibrariesTest {
protected:
    CompareClasses() : CompareLibrariesTest("classes") {}
};

// The pair differs in every class and class attribute property, in both
// directions of a missing item, in a role attribute against an ordinary one,
// and in ways that must not show: the superclass order, letter case only, a
// class name written in other case.
TEST_F(CompareClasses, EveryPropertyRowGivesItsMessageSectionAndValues)
{
    Load("Working.vxcl", "Comparison.vxcl");
    EXPECT_EQ(Compare(), Expected("expected.txt"));
}

TEST_F(CompareClasses, LibraryAgainstItselfFindsNoDifference)
{
    Load("Working.vxcl", "Working.vxcl");
    EXPECT_EQ(Compare(), vxtest::ReadGoldenText(VX_FIXTURES_DIR "/compare/no-differences.txt"));
}

TEST_F(CompareClasses, NeitherStoreChanges)
{
    Load("Working.vxcl", "Comparison.vxcl");
    const auto states = [this] {
        return std::pair(store.GetRootLibrary()->IsModified(), comparison.GetRootLibrary()->IsModified());
    };
    const auto before = states();
    Compare();
    EXPECT_EQ(states(), before);
    EXPECT_NE(store.FindItem<CCSClass>(L"MOTOR"), nullptr);
    EXPECT_EQ(comparison.FindItem<CCSClass>(L"Heater2"), nullptr);
}

} // namespace
