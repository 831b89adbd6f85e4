/*
 * Checks how item lists are described, compared and read. One test looks up the list for a kind,
 * one compares pairs of cell texts, and one builds an association in a store and reads its row
 * through the ItemListCells helper. The tests share no state, so they can run in any order.
 */
#include "app/workspace/lists/itemlistcolumns.h"

#include "classstore/allitemkinds.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omassociation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The row's cells as texts of their own.
std::vector<std::wstring> ItemListCells(std::int32_t kind, const CCSBase& item)
{
    ItemListCellTexts texts;
    ReadItemListCells(kind, item, texts);
    // Copies each cell into a string of its own, because texts is destroyed on return.
    return std::vector<std::wstring>(texts.Cells().begin(), texts.Cells().end());
}

TEST(ItemListColumns, FiveKindsHaveAListThatOpensAsTheirFormsKind)
{
    struct Case {
        std::int32_t kind;
        std::int32_t openKind;
        std::size_t columns;
    };
    // Only the association list opens as its own kind; the other four open as a different one.
    const std::vector<Case> cases = {
        {ItemClass, ItemAttribute, 3},
        {ItemAssociation, ItemAssociation, 6},
        {ItemEnumeration, ItemEnumerationOption, 3},
        {ItemClassView, ItemClassViewAttribute, 3},
        {ItemCompositeView, ItemCompositeViewAttribute, 3},
    };
    for (const Case& c : cases) {
        const ItemListKind* list = FindItemListKind(c.kind);
        // Stops the test on null, since the checks below dereference list.
        ASSERT_NE(list, nullptr) << "kind " << c.kind;
        EXPECT_EQ(list->kind, c.kind);
        EXPECT_EQ(list->openKind, c.openKind) << "kind " << c.kind;
        EXPECT_EQ(list->columns.size(), c.columns) << "kind " << c.kind;
    }
    // ItemAttribute is what the class list opens as, yet it has no list itself.
    for (std::int32_t kind : {ItemLibrary, ItemAttribute, ItemClassFolder, ItemClassViewBinding, ItemQuantityType}) {
        EXPECT_EQ(FindItemListKind(kind), nullptr) << "kind " << kind;
    }
}

// Ordinal, with regard to case: capitals before lower-case letters, and any
// other character by its value.
TEST(ItemListColumns, CellsCompareOrdinally)
{
    struct Case {
        std::wstring left;
        std::wstring right;
        int order;
    };
    const std::vector<Case> cases = {
        {L"Anchor", L"bolt", -1}, {L"Zeta", L"bolt", -1}, {L"bolt", L"Zeta", 1},   {L"", L"a", -1},
        {L"a", L"a", 0},          {L"a", L"ab", -1},      {L"\u00C9", L"z", 1}, {L"Pump", L"pump", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareItemListCells(c.left, c.right), c.order)
            << std::string(c.left.begin(), c.left.end()) << " / " << std::string(c.right.begin(), c.right.end());
    }
}

// An association with only an extension, as while its primary's library is
// missing, has no roles to show.
TEST(ItemListColumns, AnAssociationWithoutAPrimaryShowsEmptyRoles)
{
    CVXClassStore store;
    CCSAssociation& loose = store.FindOrCreateItem<CCSAssociation>(L"Loose");
    COMAssociation extension(store.GetRootLibrary());
    extension.Name.Assign(L"Loose");
    extension.ReferenceGUID.data1 = 0xA7;
    loose.AddDefinition(extension);
    // Confirms the setup first: with a primary, the empty roles below would show something else.
    ASSERT_EQ(loose.GetPrimaryDefinition(), nullptr);
    EXPECT_TRUE(IsListedItem(ItemAssociation, loose));
    // Six cells, as many as the association list has columns: the name is still read and the other
    // five are empty, not left out.
    EXPECT_EQ(ItemListCells(ItemAssociation, loose), (std::vector<std::wstring>{L"Loose", L"", L"", L"", L"", L""}));
    EXPECT_FALSE(IsListedItem(ItemClass, loose));
    // Read as the wrong kind, the item gives no cells at all rather than empty ones.
    EXPECT_TRUE(ItemListCells(ItemClass, loose).empty());
    // The extension goes before the store does.
    loose.ClearDefinitions();
}

} // namespace
