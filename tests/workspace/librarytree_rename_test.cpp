#include "librarytreetestsupport.h"

#include "classstore/csclass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::LibraryTreeTest;

struct NodeRename {
    const wchar_t* name;
    std::vector<std::string> classes;
};

// Pump's node among the root's classes ("anchor", "Pump", "Valve"), renamed
// to the front, the back, the middle and back again: it alone moves, to where
// sorting every sibling would put it, and stays selected, current and
// expanded as it was, and the library node of Works below keeps its state.
TEST_F(LibraryTreeTest, ARenamedNodeMovesToItsSortedPlaceAndKeepsItsState)
{
    const std::vector<NodeRename> renames{
        {L"Zebra", {"anchor", "Valve", "Zebra"}},
        {L"aaa", {"aaa", "anchor", "Valve"}},
        {L"Beta", {"anchor", "Beta", "Valve"}},
        {L"Pump", {"anchor", "Pump", "Valve"}},
    };
    CCSClass* pump = Store().FindClass(L"Pump");
    ASSERT_NE(pump, nullptr);
    const ItemHandle handle = Store().HandleOf(*pump);
    LibraryTreeNode* node = Node({"Root", "Classes", "Pump"});
    ASSERT_NE(node, nullptr);
    Select(node);
    ASSERT_EQ(tree.currentItem(), node);
    for (const NodeRename& rename : renames) {
        ASSERT_EQ(pump->SetName(rename.name), EditResult::Written);
        EXPECT_TRUE(tree.UpdateItemText(handle));
        EXPECT_EQ(Children(Node({"Root", "Classes"})), rename.classes);
        EXPECT_EQ(tree.SelectedNodeId(), node->Id());
        EXPECT_EQ(tree.currentItem(), node);
        EXPECT_TRUE(node->isSelected());
        EXPECT_TRUE(Node({"Root", "Included Libraries", "Works", "Classes"})->isExpanded());
    }
}

// An expanded node that moves keeps itself and its descendants expanded.
TEST_F(LibraryTreeTest, ARenamedLibraryKeepsItsExpandedNodes)
{
    LibraryTreeNode* works = Node({"Root", "Included Libraries", "Works"});
    ASSERT_NE(works, nullptr);
    Node({"Root", "Included Libraries", "Works", "Associations"})->setExpanded(false);
    COMVXClassLibrary* library = Library(L"W.vxci");
    ASSERT_NE(library, nullptr);
    library->Name.Assign(L"Aardvark");
    EXPECT_TRUE(tree.UpdateItemText(Store().HandleOf(*library)));
    EXPECT_EQ(Children(Node({"Root", "Included Libraries"})), (std::vector<std::string>{"Aardvark", "Locked"}));
    EXPECT_TRUE(works->isExpanded());
    EXPECT_TRUE(Node({"Root", "Included Libraries", "Aardvark", "Classes"})->isExpanded());
    EXPECT_FALSE(Node({"Root", "Included Libraries", "Aardvark", "Associations"})->isExpanded());
}

} // namespace
