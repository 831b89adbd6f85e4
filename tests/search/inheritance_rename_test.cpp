#include "inheritance_fixture.h"

#include <algorithm>

using inheritance::Diagram;
using ShownNames = std::vector<std::wstring>;

namespace {

bool ShowsName(const ShownNames& names, const std::wstring& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The pane clears the diagram, keeping its classes, and rebuilds it after a
// class changed: the classes come back by their GUIDs and their subclasses
// from the names the rename corrected, with nothing made again for the rename.
TEST(InheritanceRename, TheRebuildAfterARenameShowsTheClassUnderItsNewNameOverItsSubclasses)
{
    Diagram diagram("tree", "Tree.vxcl");
    diagram.Select(L"A");
    diagram.model.Expand();
    ASSERT_NE(diagram.Record(L"A1"), nullptr);

    EXPECT_EQ(diagram.Class(L"A").SetName(L"Alpha"), EditResult::Written);
    diagram.model.ClearDiagram(true);
    diagram.model.Rebuild();

    EXPECT_EQ(diagram.Record(L"A"), nullptr);
    const InheritanceRecord* alpha = diagram.Record(L"Alpha");
    ASSERT_NE(alpha, nullptr);
    EXPECT_TRUE(alpha->hasSubClasses);
    for (const wchar_t* sub : {L"A1", L"A2"}) {
        ASSERT_NE(diagram.Record(sub), nullptr);
        EXPECT_EQ(diagram.Record(sub)->parent, alpha);
        EXPECT_TRUE(ShowsName(diagram.Links(), L"Alpha>" + std::wstring(sub)));
    }
    EXPECT_EQ(diagram.Expanded(), ShownNames{});
}

// A class taken out of the store leaves the rebuilt diagram, and one made
// since is found by its GUID when it is shown.
TEST(InheritanceRename, TheRebuildDropsADeletedClassAndShowsANewOne)
{
    Diagram diagram("tree", "Tree.vxcl");
    diagram.Select(L"A");
    diagram.model.Expand();
    EXPECT_TRUE(diagram.Class(L"A2").Delete(nullptr));
    diagram.model.ClearDiagram(true);
    diagram.model.Rebuild();
    EXPECT_EQ(diagram.Record(L"A2"), nullptr);
    ASSERT_NE(diagram.Record(L"A1"), nullptr);

    CCSClass* made = diagram.store.NewClass(L"A3", nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->AddSuperClassName(L"A"), EditResult::Written);
    diagram.model.ShowClass(*made);
    ASSERT_NE(diagram.Record(L"A3"), nullptr);
    EXPECT_TRUE(ShowsName(diagram.Links(), L"A>A3"));
    diagram.model.ClearDiagram(true);
    diagram.model.Rebuild();
    EXPECT_NE(diagram.Record(L"A3"), nullptr);
}

} // namespace
