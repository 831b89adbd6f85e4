/*
 * Checks where the inheritance diagram puts its records and how it links them. Each test builds a
 * Diagram from a small fixture store, most bring in further classes with ShowClass, and levels,
 * positions and links are compared with numbers worked out by hand. The numbers come from one
 * grid: records 2000 wide and 240 high, 180 between columns, 40 between rows, and 20 at the left
 * and top. ShowClass leaves the diagram laid out, so positions are read straight after it.
 */
#include "inheritance_fixture.h"

using inheritance::Diagram;

namespace {

// Expected left and top of one record, which the loops look up by its class name.
struct Placement {
    const wchar_t* className;
    float left;
    float top;
};

TEST(InheritanceLayout, RootAndSubclassesGetKeysPositionsAndLinks)
{
    Diagram diagram("basic", "Basic.vxcl");
    EXPECT_EQ(diagram.Keys(), (std::vector<std::wstring>{L"GenericClass K1", L"A K2", L"B K3"}));
    // GenericClass is centred on its subclasses: their band is 240 + 40 + 240 = 520 high, so its
    // top is 20 + (520 - 240) / 2 = 160. The second column starts at 20 + 2000 + 180 = 2200, and B
    // lies 240 + 40 below A.
    for (const Placement& expected : {Placement{L"GenericClass", 20, 160}, Placement{L"A", 2200, 20},
                                      Placement{L"B", 2200, 300}}) {
        SCOPED_TRACE(testing::Message() << "class " << std::wstring(expected.className));
        const InheritanceRecord* record = diagram.Record(expected.className);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->left, expected.left);
        EXPECT_EQ(record->top, expected.top);
        EXPECT_EQ(record->width, 2000);
        EXPECT_EQ(record->height, 240);
    }
    const std::vector<InheritanceLink>& links = diagram.model.GetLinks();
    ASSERT_EQ(diagram.Links(), (std::vector<std::wstring>{L"GenericClass>A", L"GenericClass>B"}));
    // A link runs from the middle of the superclass's right edge, 20 + 2000 and 160 + 240 / 2, to
    // the middle of the subclass's left edge. The ASSERT above ends the test before a missing link
    // could be indexed.
    EXPECT_EQ(links[0].start, (DiagramPoint{2020, 280}));
    EXPECT_EQ(links[0].end, (DiagramPoint{2200, 140}));
    EXPECT_EQ(links[1].start, (DiagramPoint{2020, 280}));
    EXPECT_EQ(links[1].end, (DiagramPoint{2200, 420}));
}

TEST(InheritanceLayout, TextAndMarkerShowWhetherTheClassHasSubclasses)
{
    Diagram diagram("tree", "Tree.vxcl");
    const InheritanceRecord& withSubclasses = *diagram.Record(L"A");
    // Three trailing spaces follow the name of a class with subclasses; the leaf below has its
    // bare name.
    EXPECT_EQ(withSubclasses.Text(), L"A   ");
    EXPECT_TRUE(withSubclasses.hasSubClasses);
    EXPECT_EQ(withSubclasses.marker, NodeMarker::Collapsed);
    diagram.model.ShowClass(diagram.Class(L"A2"));
    const InheritanceRecord& leaf = *diagram.Record(L"A2");
    EXPECT_EQ(leaf.Text(), L"A2");
    EXPECT_FALSE(leaf.hasSubClasses);
    EXPECT_EQ(leaf.marker, NodeMarker::None);
}

// Joint's superclasses stand on different levels, B on the second and A1 on the third, so Joint
// takes the fourth column and the link from B passes over a level. Alone under A1, it shares A1's
// top.
TEST(InheritanceLayout, ClassUnderTwoShownSuperclassesGoesBelowTheDeeperWithALinkFromEach)
{
    Diagram diagram("tree", "Tree.vxcl");
    diagram.model.ShowClass(diagram.Class(L"Joint"));
    EXPECT_EQ(diagram.Levels(), (std::vector<std::wstring>{L"GenericClass", L"A B", L"A1", L"Joint"}));
    const InheritanceRecord& joint = *diagram.Record(L"Joint");
    EXPECT_EQ(joint.parent, diagram.Record(L"A1"));
    EXPECT_EQ(joint.left, 20 + 3 * (2000 + 180));
    EXPECT_EQ(joint.top, diagram.Record(L"A1")->top);
    EXPECT_EQ(diagram.Links(), (std::vector<std::wstring>{L"GenericClass>A", L"GenericClass>B", L"A>A1", L"B>Joint",
                                                           L"A1>Joint"}));
}

// Both names B, then A: of two superclasses on one level the one nearer in
// the inheritance list takes it.
TEST(InheritanceLayout, OfTwoSuperclassesOnOneLevelTheFirstNamedIsTheParent)
{
    Diagram diagram("basic", "Basic.vxcl");
    diagram.model.ShowClass(diagram.Class(L"Both"));
    EXPECT_EQ(diagram.Record(L"Both")->parent, diagram.Record(L"B"));
    EXPECT_EQ(diagram.Record(L"Both")->top, diagram.Record(L"B")->top);
    EXPECT_EQ(diagram.Links(), (std::vector<std::wstring>{L"GenericClass>A", L"GenericClass>B", L"A>Both", L"B>Both"}));
}

// Links follow the names in the superclass list, not the distinct superclasses, so a pair of ends
// does not identify one link.
TEST(InheritanceLayout, SuperclassNamedTwiceGivesTwoLinks)
{
    Diagram diagram("tree", "Tree.vxcl");
    diagram.model.ShowClass(diagram.Class(L"Twice"));
    EXPECT_EQ(diagram.Links(), (std::vector<std::wstring>{L"GenericClass>A", L"GenericClass>B", L"B>Twice",
                                                           L"B>Twice"}));
}

// Subclasses shown one after the other under different parents are brought
// together under their parent, in the order of the parents.
TEST(InheritanceLayout, RecordsUnderOneParentBecomeAdjacentAndFillTheirParentsBand)
{
    Diagram diagram("tree", "Tree.vxcl");
    diagram.model.ShowClass(diagram.Class(L"Twice"));
    diagram.model.ShowClass(diagram.Class(L"A2"));
    diagram.model.ShowClass(diagram.Class(L"A1"));
    // A2 precedes A1 because it was shown first; Twice, shown before both, still goes last since
    // its parent B follows A.
    EXPECT_EQ(diagram.Levels(), (std::vector<std::wstring>{L"GenericClass", L"A B", L"A2 A1 Twice"}));
    // Two rows under A, one under B.
    const float aBand = 240 + 40 + 240;
    EXPECT_EQ(diagram.Record(L"A")->subtreeHeight, aBand);
    EXPECT_EQ(diagram.Record(L"GenericClass")->subtreeHeight, aBand + 40 + 240);
    // A is centred on its 520-high band at 20 + (520 - 240) / 2 = 160. B's band begins at 20 + 520
    // + 40 = 580 and holds only Twice, so both have that top.
    for (const Placement& expected : {Placement{L"A", 2200, 20 + 140}, Placement{L"B", 2200, 20 + aBand + 40},
                                      Placement{L"A2", 4380, 20}, Placement{L"A1", 4380, 300},
                                      Placement{L"Twice", 4380, 20 + aBand + 40}}) {
        SCOPED_TRACE(testing::Message() << "class " << std::wstring(expected.className));
        EXPECT_EQ(diagram.Record(expected.className)->left, expected.left);
        EXPECT_EQ(diagram.Record(expected.className)->top, expected.top);
    }
}

TEST(InheritanceLayout, StoreWithoutGenericClassShowsNothingUntilAClassIsShown)
{
    Diagram diagram("noroot", "NoRoot.vxcl");
    EXPECT_TRUE(diagram.model.GetRecords().empty());
    EXPECT_TRUE(diagram.model.GetLinks().empty());
    // Showing B brings in its superclass A, which takes the first level as there is no
    // GenericClass above it.
    diagram.model.ShowClass(diagram.Class(L"B"));
    EXPECT_EQ(diagram.Levels(), (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_EQ(diagram.Record(L"A")->left, 20);
    EXPECT_EQ(diagram.Record(L"B")->left, 2200);
    // Only the first record of the first level is placed; a second one keeps
    // where it was made.
    diagram.model.ShowClass(diagram.Class(L"Alone"));
    EXPECT_EQ(diagram.Levels(), (std::vector<std::wstring>{L"A Alone", L"B"}));
    EXPECT_EQ(diagram.Record(L"Alone")->left, 1);
    EXPECT_EQ(diagram.Record(L"Alone")->top, 1);
    EXPECT_EQ(diagram.Record(L"A")->top, 20);
}

} // namespace
