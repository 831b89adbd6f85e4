#include "inheritance_fixture.h"

#include "classstore/vxclassstore.h"

#include <map>
#include <string>
#include <vector>

using inheritance::Diagram;

namespace {

std::wstring TreeClassName(int i) { return L"N" + std::to_wstring(i); }

// A tree of hundreds of classes, three subclasses to a class, below the
// fixture's class A: far more than the diagram's tables start with, so that
// they grow while the commands hold what they lent out.
void AddClassTree(CVXClassStore& store, int classes)
{
    for (int i = 0; i < classes; ++i) {
        CCSClass* made = store.NewClass(TreeClassName(i).c_str(), store.GetRootLibrary());
        ASSERT_NE(made, nullptr);
        const std::wstring superclass = i > 0 ? TreeClassName((i - 1) / 3) : L"A";
        ASSERT_EQ(made->AddSuperClassName(superclass.c_str()), EditResult::Written);
    }
}

constexpr int kTreeClasses = 700;

// Every class of the tree shown under its superclass, a level further.
void ExpectTreeShown(const Diagram& diagram)
{
    for (int i = 0; i < kTreeClasses; ++i) {
        SCOPED_TRACE(testing::Message() << "class " << TreeClassName(i));
        const InheritanceRecord* record = diagram.Record(TreeClassName(i));
        ASSERT_NE(record, nullptr);
        ASSERT_NE(record->parent, nullptr);
        EXPECT_EQ(record->parent->ClassName(), i > 0 ? TreeClassName((i - 1) / 3) : L"A");
        EXPECT_EQ(record->level, record->parent->level + 1);
    }
}

TEST(InheritanceLarge, ExpandAllRefreshCollapseAndExpandAgainOfManyClasses)
{
    Diagram diagram("tree", "Tree.vxcl");
    AddClassTree(diagram.store, kTreeClasses);
    diagram.Select(L"GenericClass");
    diagram.model.ExpandLevels(0);
    ExpectTreeShown(diagram);
    const std::vector<std::wstring> levels = diagram.Levels();
    const std::vector<std::wstring> links = diagram.Links();
    diagram.model.Refresh();
    EXPECT_EQ(diagram.Levels(), levels);
    EXPECT_EQ(diagram.Links(), links);

    // The records made again take the room of those removed, and the names
    // shown stay theirs as the names of the removed ones are let go.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        diagram.Select(L"N0");
        diagram.model.Collapse();
        EXPECT_NE(diagram.Record(L"N0"), nullptr);
        for (int i = 1; i < kTreeClasses; ++i) EXPECT_EQ(diagram.Record(TreeClassName(i)), nullptr) << TreeClassName(i);
        EXPECT_NE(diagram.Record(L"A1"), nullptr);
        EXPECT_NE(diagram.Record(L"B"), nullptr);
        diagram.model.ExpandLevels(0);
        ExpectTreeShown(diagram);
        EXPECT_EQ(diagram.Links(), links);
    }
}

// Every class of a tree of that many shown under its superclass, a level
// further, found in one pass over the records.
void ExpectBigTreeShown(const Diagram& diagram, int classes)
{
    std::map<std::wstring, const InheritanceRecord*> shown;
    for (const InheritanceRecord* record : diagram.model.GetRecords()) shown[std::wstring(record->ClassName())] = record;
    for (int i = 0; i < classes; ++i) {
        SCOPED_TRACE(testing::Message() << "class " << TreeClassName(i));
        const auto found = shown.find(TreeClassName(i));
        ASSERT_NE(found, shown.end());
        const InheritanceRecord& record = *found->second;
        ASSERT_NE(record.parent, nullptr);
        EXPECT_EQ(record.parent->ClassName(), i > 0 ? TreeClassName((i - 1) / 3) : L"A");
        EXPECT_EQ(record.level, record.parent->level + 1);
        EXPECT_EQ(diagram.model.GetRecords()[record.order], &record);
    }
}

// More records than the first blocks of their room hold: the records made in
// the later, larger blocks keep their own fields, and those made again after a
// collapse take the room freed in any block.
TEST(InheritanceLarge, RecordsPastTheFirstBlocksOfTheirRoom)
{
    constexpr int kClasses = 3500;
    Diagram diagram("tree", "Tree.vxcl");
    AddClassTree(diagram.store, kClasses);
    diagram.Select(L"GenericClass");
    diagram.model.ExpandLevels(0);
    ExpectBigTreeShown(diagram, kClasses);
    const std::vector<std::wstring> levels = diagram.Levels();
    const std::vector<std::wstring> links = diagram.Links();
    diagram.model.Refresh();
    EXPECT_EQ(diagram.Levels(), levels);
    diagram.Select(L"N0");
    diagram.model.Collapse();
    diagram.model.ExpandLevels(0);
    ExpectBigTreeShown(diagram, kClasses);
    EXPECT_EQ(diagram.Links(), links);
}

} // namespace
