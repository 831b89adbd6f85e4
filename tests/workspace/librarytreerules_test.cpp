/*
 * Checks the free functions that decide, from item kind codes and flags alone, what a library tree
 * node may do: which folder holds it, whether it can be copied, cut, dragged or pasted, what a
 * drop does and how siblings sort. No tree, store or document is built, so a failure here points
 * at a rule and not at widget handling. The tests share just a constant list of kind codes and can
 * run in any order. Expected results come either from tables of named kinds or from conditions on
 * raw codes, swept over that list so that kinds outside the condition are checked as well.
 */
#include "app/workspace/librarytree/librarytreerules.h"

#include "classstore/csitemtype.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Every code the tree could meet, and one it never does.
const std::vector<std::int32_t> kEveryKind = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                             12, 13, 14, 15, 16, 19, 20, 21, 22, 23, 24, 99};

// Both lookups are total: a kind with no folder or open kind of its own comes back unchanged, and
// so does the unknown code 99. ItemClass, for example, gives ItemClassFolder and ItemAttribute,
// while ItemClassFolder gives itself twice.
TEST(LibraryTreeRules, FoldersAndOpenKindsPerKind)
{
    struct Case {
        std::int32_t kind;
        std::int32_t folder;
        std::int32_t open;
    };
    const Case cases[] = {
        {ItemLibrary, ItemLibrary, ItemLibrary},
        {ItemClass, ItemClassFolder, ItemAttribute},
        {ItemAssociation, ItemAssociationFolder, ItemAssociation},
        {ItemEnumeration, ItemEnumerationFolder, ItemEnumerationOption},
        {ItemCompositeView, ItemCompositeViewFolder, ItemCompositeViewAttribute},
        {ItemClassView, ItemClassViewFolder, ItemClassViewAttribute},
        {ItemQuantityType, ItemQuantityTypeFolder, ItemQuantityType},
        {ItemUnitSet, ItemUnitSetFolder, ItemUnitSet},
        {ItemClassFolder, ItemClassFolder, ItemClassFolder},
        {ItemClassViewBinding, ItemClassViewBinding, ItemClassViewBinding},
        {ItemReferenceLibraryFolder, ItemReferenceLibraryFolder, ItemReferenceLibraryFolder},
        {99, 99, 99},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TreeFolderKindOf(c.kind), c.folder) << c.kind;
        EXPECT_EQ(TreeOpenKindOf(c.kind), c.open) << c.kind;
    }
    // The expected folders are written as raw codes, independent of the named constants in the
    // table above, and the other listed codes must answer false.
    for (const std::int32_t kind : kEveryKind) {
        const bool folder = kind == 7 || kind == 8 || kind == 9 || kind == 10 || kind == 11 || kind == 12 ||
                            kind == 23 || kind == 24;
        EXPECT_EQ(IsTreeFolderKind(kind), folder) << kind;
    }
}

// Copy: classes, enumerations and views, whatever the library. Cut: every
// item that moves, never out of a read-only library, never without a node.
TEST(LibraryTreeRules, CopyAndCutPerKindAndReadOnlyState)
{
    for (const std::int32_t kind : kEveryKind) {
        // What can be copied is a subset of what can be moved: code 1 does both, code 3 only
        // moves, code 7 does neither.
        const bool copies = kind == 1 || kind == 4 || kind == 5 || kind == 6;
        const bool moves = copies || kind == 3 || kind == 21 || kind == 22;
        EXPECT_EQ(CanCopyTreeNode(kind), copies) << kind;
        EXPECT_EQ(IsTransferableTreeKind(kind), moves) << kind;
        EXPECT_EQ(CanCutTreeNode(kind, false), moves) << kind;
        // Read-only refuses the cut for each listed kind, since a cut would take the item out of
        // its library; copying takes no such flag.
        EXPECT_FALSE(CanCutTreeNode(kind, true)) << kind;
    }
    // An empty optional stands for no node and is refused even when the library is writable.
    EXPECT_FALSE(CanCopyTreeNode(std::nullopt));
    EXPECT_FALSE(CanCutTreeNode(std::nullopt, false));
}

// A node lands on its own kind, on a library node, or on its kind's folder;
// paste needs a marked and a selected node in a library that is not
// read-only, by the same pairs.
TEST(LibraryTreeRules, DropAndPasteTargets)
{
    struct Case {
        std::int32_t target;
        std::int32_t payload;
        bool accepted;
    };
    // Acceptance only pairs kinds. A library is accepted on a library here, yet TreeDropActionFor
    // gives Nothing for it, so an accepted pair need not lead to a transfer.
    const Case cases[] = {
        {ItemClass, ItemClass, true},
        {ItemLibrary, ItemClass, true},
        {ItemClassFolder, ItemClass, true},
        {ItemAssociationFolder, ItemAssociation, true},
        {ItemEnumerationFolder, ItemEnumeration, true},
        {ItemCompositeViewFolder, ItemCompositeView, true},
        {ItemClassViewFolder, ItemClassView, true},
        {ItemQuantityTypeFolder, ItemQuantityType, true},
        {ItemUnitSetFolder, ItemUnitSet, true},
        {ItemLibrary, ItemLibrary, true},
        {ItemEnumerationFolder, ItemClass, false},
        {ItemClassFolder, ItemEnumeration, false},
        {ItemEnumeration, ItemClass, false},
        {ItemReferenceLibraryFolder, ItemClass, false},
        {ItemReferenceLibraryFolder, ItemLibrary, false},
        {ItemClassViewBindingFolder, ItemClassViewBinding, false},
        {ItemClassFolder, ItemAttribute, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TreeNodeAccepts(c.target, c.payload), c.accepted) << c.target << " <- " << c.payload;
        // Paste takes the payload first and the target second, the reverse of TreeNodeAccepts;
        // swapped arguments would still compile, as both are kind codes.
        EXPECT_EQ(CanPasteTreeNode(c.payload, c.target, false), c.accepted) << c.target << " <- " << c.payload;
        EXPECT_FALSE(CanPasteTreeNode(c.payload, c.target, true)) << c.target << " <- " << c.payload;
    }
    EXPECT_FALSE(CanPasteTreeNode(std::nullopt, ItemClassFolder, false));
    EXPECT_FALSE(CanPasteTreeNode(ItemClass, std::nullopt, false));
}

TEST(LibraryTreeRules, DragEffectsPerKindAndReadOnlyState)
{
    using enum TreeDragEffects;
    for (const std::int32_t kind : kEveryKind) {
        // Kinds matched by neither branch, folders and 99 among them, keep None in both cases.
        TreeDragEffects writable = None;
        TreeDragEffects readOnly = None;
        if (kind == 1 || kind == 4 || kind == 5 || kind == 6) {
            writable = CopyOrMove;
            readOnly = CopyOnly;
        } else if (kind == 3 || kind == 21 || kind == 22) {
            // readOnly stays None here: a kind that can only move has no effect left once moving
            // out is barred, whereas code 1 falls back from CopyOrMove to CopyOnly.
            writable = MoveOnly;
        }
        EXPECT_EQ(TreeDragEffectsFor(kind, false), writable) << kind;
        EXPECT_EQ(TreeDragEffectsFor(kind, true), readOnly) << kind;
    }
}

// A copy unless moved or cut; a copy duplicates, except units, which are
// never copied, and associations, which always move.
TEST(LibraryTreeRules, WhatADropDoes)
{
    using enum TreeDropAction;
    struct Case {
        std::int32_t kind;
        TreeDropAction copy;
        TreeDropAction moveOrCut;
    };
    const Case cases[] = {
        {ItemClass, Duplicate, Move},       {ItemEnumeration, Duplicate, Move}, {ItemCompositeView, Duplicate, Move},
        {ItemClassView, Duplicate, Move},   {ItemAssociation, Move, Move},      {ItemQuantityType, Nothing, Move},
        {ItemUnitSet, Nothing, Move},       {ItemLibrary, Nothing, Nothing},    {ItemClassFolder, Nothing, Nothing},
        {ItemClassViewBinding, Nothing, Nothing},
    };
    for (const Case& c : cases) {
        // The two flags are move and cut, and either one is enough to leave the copy column.
        // ItemQuantityType gives Nothing with both false and Move in the other three combinations.
        EXPECT_EQ(TreeDropActionFor(c.kind, false, false), c.copy) << c.kind;
        EXPECT_EQ(TreeDropActionFor(c.kind, true, false), c.moveOrCut) << c.kind;
        EXPECT_EQ(TreeDropActionFor(c.kind, false, true), c.moveOrCut) << c.kind;
        EXPECT_EQ(TreeDropActionFor(c.kind, true, true), c.moveOrCut) << c.kind;
    }
}

// A-Z folded, nothing else: accented letters and symbols by their value.
TEST(LibraryTreeRules, SiblingTextOrder)
{
    struct Case {
        std::u16string_view a;
        std::u16string_view b;
        bool less;
    };
    // The folding is to lower case: "Z" compares as z (0x7A), after "_" (0x5F), where upper case
    // (0x5A) would come before it. "Class Views" precedes "Classes" because a space is below e.
    // "PUMP" and "pump" are less in neither direction, so they count as equal.
    const Case cases[] = {
        {u"anchor", u"Pump", true},
        {u"Pump", u"anchor", false},
        {u"PUMP", u"pump", false},
        {u"pump", u"PUMP", false},
        {u"Class Views", u"Classes", true},
        {u"Unit Sets", u"Included", false},
        {u"Pump", u"Pumps", true},
        {u"Z", u"_", false},
        {u"\u00c9t\u00e9", u"\u00e9t\u00e9", true},
        {u"", u"a", true},
    };
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        // The index labels a failure because UTF-16 text cannot be streamed into the narrow
        // message.
        EXPECT_EQ(TreeTextLess(cases[at].a, cases[at].b), cases[at].less) << "case " << at;
    }
}

} // namespace
