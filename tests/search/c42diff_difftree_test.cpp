/*
 * Builds comparison result trees by hand and checks their nodes, their pictures and the indented
 * text made from them. A tree starts with an invitation under its root; StartResults replaces that
 * by an empty root, AddSections adds the Information and Warning sections, and folders, items,
 * messages and value lines go in below. Siblings are kept sorted on insertion, so the expected
 * order is often not the order of the calls. The owner pointer handed from one call to the next is
 * what makes several differences share one node.
 */
#include "search/compare/difftree.h"

#include "support/goldentext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lists direct children only, in their stored order, so comparing the result with a list checks
// the sorting as well.
std::vector<std::wstring> ChildTexts(const DiffNode& node)
{
    std::vector<std::wstring> texts;
    for (const auto& child : node.children) texts.push_back(child->text);
    return texts;
}

// The three folders of one section, each marked when nothing went in.
void AddEmptyFolders(DiffTree& tree, DiffNode* section)
{
    // The first pair is spelled out because the element type of the list is deduced from it; the
    // braces after it then convert to that type. Marking directly after the insertion finds each
    // folder still empty.
    for (auto [text, image] : {std::pair{L"Classes", 7}, {L"ClassViews", 12}, {L"CompositeViews", 9}})
        tree.MarkIfEmpty(tree.Insert(section, text, image));
}

TEST(DiffTreeTest, InitialAndClearedTreeHoldTheRootAndItsInvitation)
{
    DiffTree tree;
    ASSERT_NE(tree.Root(), nullptr);
    EXPECT_EQ(tree.Root()->text, L"Comparison Results");
    EXPECT_EQ(tree.Root()->image, 0);
    ASSERT_EQ(tree.Root()->children.size(), 1u);
    EXPECT_EQ(tree.Root()->children[0]->text, L"Select a comparison library");
    EXPECT_EQ(tree.Root()->children[0]->image, 18);
    // The root and its invitation are shown in the tree but add nothing to the results text.
    EXPECT_EQ(tree.ResultsText(), L"");

    tree.StartResults();
    tree.AddSections();
    tree.Clear();
    // Clear takes away the root too, and the section pointers with it. Reset has to come before
    // the root is dereferenced again.
    EXPECT_EQ(tree.Root(), nullptr);
    EXPECT_EQ(tree.Information(), nullptr);
    EXPECT_EQ(tree.ResultsText(), L"");

    tree.Reset();
    EXPECT_EQ(ChildTexts(*tree.Root()), std::vector<std::wstring>{L"Select a comparison library"});
}

TEST(DiffTreeTest, SiblingsSortFoldingAToZOnlyAndEqualTextsKeepTheirOrder)
{
    DiffTree tree;
    DiffNode* root = tree.StartResults();
    // Alpha, ALPHA and alpha are equal once folded, so they have to come out in the order they
    // went in, even with other texts inserted between them.
    for (const wchar_t* text : {L"beta", L"Alpha", L"_under", L"ALPHA", L"\u00e9clair", L"Zeta", L"alpha"})
        tree.Insert(root, text, 1);
    // With A-Z folded to lower case '_' sorts before every letter; e-acute is not folded and stays above 'z'.
    EXPECT_EQ(ChildTexts(*root), (std::vector<std::wstring>{L"_under", L"Alpha", L"ALPHA", L"alpha", L"beta", L"Zeta",
                                                             L"\u00e9clair"}));
}

TEST(DiffTreeTest, SameLibraryGivesTheFullTextExactly)
{
    DiffTree tree;
    tree.StartResults();
    tree.AddSections();
    DiffNode* newItems = tree.Insert(tree.Information(), L"New Working Library Items", 7);
    AddEmptyFolders(tree, tree.Information());
    AddEmptyFolders(tree, tree.Warning());
    // Inserted first but sorted last, since its N comes after the C of the three folders.
    EXPECT_EQ(tree.Information()->children.back().get(), newItems);

    EXPECT_EQ(tree.ResultsText(), vxtest::ReadGoldenText(VX_FIXTURES_DIR "/compare/no-differences.txt"));
    // Child 1 is ClassViews, after Classes in the sorting; the mark below it has the picture of
    // its folder, 12.
    EXPECT_EQ(tree.Information()->children[1]->children[0]->image, 12);
}

struct ValueCase {
    const wchar_t* working;
    const wchar_t* comparison;
    std::vector<std::wstring> lines;
};

TEST(DiffTreeTest, ValueLinesFollowTheNoValueRule)
{
    // Only the working value decides: NoValue there, in either case shown, drops both lines, while
    // on the comparison side it is printed like other text. Empty values still give their two
    // lines. The %s and the line break must come through unchanged, so a value must not be used as
    // a format.
    const ValueCase cases[] = {
        {L"Centrifugal", L"Piston", {L"Comparison library value: Piston", L"Working library value: Centrifugal"}},
        {L"", L"", {L"Comparison library value: ", L"Working library value: "}},
        {L"NoValue", L"x", {}},
        {L"novalue", L"x", {}},
        {L"x", L"NoValue", {L"Comparison library value: NoValue", L"Working library value: x"}},
        {L"a%sb", L"line1\nline2", {L"Comparison library value: line1\nline2", L"Working library value: a%sb"}},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "working value " << testing::PrintToString(std::wstring(c.working)));
        DiffTree tree;
        tree.StartResults();
        tree.AddSections();
        DiffNode* folder = tree.Insert(tree.Information(), L"Classes", 7);
        // Passed by reference: null asks AddDifference to make the item node, and the new node
        // comes back in it.
        DiffNode* item = nullptr;
        tree.AddDifference(folder, L"Pump", L"Class Pump has a different description in the working library",
                           ItemClass, item, c.working, c.comparison);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text, L"Class Pump");
        EXPECT_EQ(item->image, 1);
        // The message is the item's single child, and the value lines hang below the message.
        ASSERT_EQ(item->children.size(), 1u);
        EXPECT_EQ(ChildTexts(*item->children[0]), c.lines);
        for (const auto& line : item->children[0]->children) EXPECT_EQ(line->image, 1);
    }
}

struct OwnerCase {
    CSItemType kind;
    const wchar_t* ownerText;
    int ownerImage;
    int attributesImage;
};

TEST(DiffTreeTest, MemberDifferenceMakesTheOwnerWithItsAttributesFolder)
{
    const OwnerCase cases[] = {
        {ItemAttribute, L"Class Pump", 1, 7},
        {ItemClassViewAttribute, L"ClassView Pump", 6, 12},
        {ItemCompositeViewAttribute, L"CompositeView Pump", 5, 9},
    };
    for (const OwnerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        DiffTree tree;
        DiffNode* folder = tree.Insert(tree.StartResults(), L"Classes", 7);
        // Null for the first call, which makes the owner and its Attributes folder. The second
        // call gets the pointer back and has to reuse both, or the child counts below would not
        // hold.
        DiffNode* owner = nullptr;
        tree.AddMemberDifference(folder, L"Pump", L"Attribute Flow not found in the working library", c.kind, owner,
                                 L"NoValue", L"NoValue");
        tree.AddMemberDifference(folder, L"Pump", L"Attribute Head has a different description in the working library",
                                 c.kind, owner, L"w", L"c");
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(owner->text, c.ownerText);
        EXPECT_EQ(owner->image, c.ownerImage);
        ASSERT_EQ(owner->children.size(), 1u);
        const DiffNode& attributes = *owner->children[0];
        EXPECT_EQ(attributes.text, L"Attributes");
        EXPECT_EQ(attributes.image, c.attributesImage);
        ASSERT_EQ(attributes.children.size(), 2u);
        // The member's picture number is its item kind itself, and the working value NoValue
        // leaves this node without value lines.
        EXPECT_EQ(attributes.children[0]->image, c.kind);
        EXPECT_TRUE(attributes.children[0]->children.empty());
        EXPECT_EQ(ChildTexts(*attributes.children[1]),
                  (std::vector<std::wstring>{L"Comparison library value: c", L"Working library value: w"}));
    }
}

TEST(DiffTreeTest, ItemAndMemberDifferencesShareOneNodeWithAttributesFirst)
{
    DiffTree tree;
    tree.StartResults();
    tree.AddSections();
    DiffNode* folder = tree.Insert(tree.Warning(), L"ClassViews", 12);
    // Shared by all three calls: AddDifference makes the node, and the member differences then add
    // to it instead of making another ClassView PumpView.
    DiffNode* node = nullptr;
    tree.AddDifference(folder, L"PumpView", L"ClassView PumpView has a different GUID in the working library",
                       ItemClassView, node, L"{A}", L"{B}");
    tree.AddMemberDifference(folder, L"PumpView", L"ClassView attribute Flow not found in the working library",
                             ItemClassViewAttribute, node, L"NoValue", L"NoValue");
    tree.AddMemberDifference(folder, L"PumpView", L"ClassView attribute Head not found in the working library",
                             ItemClassViewAttribute, node, L"NoValue", L"NoValue");
    ASSERT_EQ(folder->children.size(), 1u);
    // Sorting puts the folder first although the GUID message was there before it, as A comes
    // before C.
    const std::vector<std::wstring> expected{L"Attributes",
                                             L"ClassView PumpView has a different GUID in the working library"};
    EXPECT_EQ(ChildTexts(*node), expected);
    // Added under an existing owner, the folder takes the class folder's picture.
    EXPECT_EQ(node->children[0]->image, 7);
    EXPECT_EQ(node->children[0]->children.size(), 2u);
    // Each node starts with a line break and is indented by three more blanks per level below its
    // section; an empty line parts the sections. Information has nothing in it but still gets its
    // heading.
    EXPECT_EQ(tree.ResultsText(), L"\nInformation Items"
                                  L"\n\nWarning Items"
                                  L"\n   ClassViews"
                                  L"\n      ClassView PumpView"
                                  L"\n         Attributes"
                                  L"\n            ClassView attribute Flow not found in the working library"
                                  L"\n            ClassView attribute Head not found in the working library"
                                  L"\n         ClassView PumpView has a different GUID in the working library"
                                  L"\n            Comparison library value: {B}"
                                  L"\n            Working library value: {A}");
}

TEST(DiffTreeTest, ExistingAttributesFolderIsFoundWithoutRegardToCase)
{
    DiffTree tree;
    DiffNode* folder = tree.Insert(tree.StartResults(), L"Classes", 7);
    DiffNode* owner = tree.Insert(folder, L"Class Pump", 1);
    DiffNode* attributes = tree.Insert(owner, L"ATTRIBUTES", 7);
    tree.AddMemberDifference(folder, L"Pump", L"m", ItemAttribute, owner, L"NoValue", L"");
    // A lookup that minded the case would add an Attributes folder beside ATTRIBUTES, making two
    // children here and leaving the first one empty.
    EXPECT_EQ(owner->children.size(), 1u);
    EXPECT_EQ(ChildTexts(*attributes), std::vector<std::wstring>{L"m"});
}

} // namespace
