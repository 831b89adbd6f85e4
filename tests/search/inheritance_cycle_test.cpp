#include "inheritance_fixture.h"

using inheritance::Diagram;
using Names = std::vector<std::wstring>;

namespace {

// Cycle.vxcl: Top under GenericClass, P naming Top and Q, Q naming P.
TEST(InheritanceCycle, WalksOverASuperclassCycleEnd)
{
    Diagram diagram("cycle", "Cycle.vxcl");
    diagram.model.ShowClass(diagram.Class(L"P"));
    EXPECT_EQ(diagram.Levels(), (Names{L"GenericClass", L"Top", L"Q", L"P"}));
    diagram.Select(L"P");
    diagram.model.Expand();
    diagram.model.ExpandLevels(0);
    EXPECT_EQ(diagram.Levels(), (Names{L"GenericClass", L"Top", L"Q", L"P"}));
    diagram.Select(L"GenericClass");
    diagram.model.ExpandLevels(0);
    EXPECT_EQ(diagram.model.GetRecords().size(), 4u);
    diagram.Select(L"P");
    diagram.model.Collapse();
    EXPECT_EQ(diagram.Levels(), (Names{L"GenericClass", L"Top", L"P"}));
    // In a cycle the root's subclass is its superclass as well.
    diagram.model.SetRootClass();
    EXPECT_EQ(diagram.Levels(), (Names{L"Q", L"P"}));
    EXPECT_EQ(diagram.Links(), (Names{L"Q>P"}));
}

// Every class of a level names every class of the level before: the number of
// paths grows as a power of the width, the number of classes only linearly.
TEST(InheritanceCycle, ExpandingAllLevelsOfADiamondLatticeVisitsEachClassOnce)
{
    Diagram diagram("lattice", "Lattice.vxcl");
    diagram.Select(L"GenericClass");
    diagram.model.ExpandLevels(0);
    ASSERT_EQ(diagram.model.GetLevels().size(), 12u);
    EXPECT_EQ(diagram.Levels()[11], L"L10a L10b L10c L10d");
    for (const auto& record : diagram.model.GetRecords()) {
        SCOPED_TRACE(testing::Message() << "class " << std::wstring(record->ClassName()));
        EXPECT_EQ(record->IsExpanded(), record->hasSubClasses);
    }
    const InheritanceRecord& last = *diagram.Record(L"L10d");
    EXPECT_EQ(last.left, 20 + 11 * (2000 + 180));
    EXPECT_EQ(diagram.model.GetLinks().size(), 1u + 4 + 9 * 16);
}

} // namespace
