/*
 * Checks the item kind table, kItemKindRows, and the lookups FindKindRow and FormShowing against
 * expectations written out by kind. Some tests walk a range of codes and so cover codes without a
 * row; others walk the rows and work out the expected value from a short list of exceptions and a
 * default. A newly added row is therefore held to the defaults until it is listed here. The tests
 * only read constant data and share no state, so their order does not matter.
 */
#include "shell/itemkindtable.h"

#include "classstore/itemkinds.h"
#include "globalinclude/kindlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// The codes around the model's, so that a row for a code the model lacks
// shows too.
constexpr std::int32_t kFirstCode = -2;
// Both ends are included in the loops. A model that grows past this code needs a higher limit, or
// its new kinds go unchecked by the loops over codes.
constexpr std::int32_t kLastCode = 30;

TEST(ItemKindTable, EveryKindOfTheModelHasOneRowWithItsWord)
{
    for (std::int32_t code = kFirstCode; code <= kLastCode; ++code) {
        SCOPED_TRACE(code);
        const ItemKindRow* row = FindKindRow(code);
        const wchar_t* word = GetItemTypeName(code);
        // Row and word must be both present or both absent. A code with neither passes and is
        // skipped below; a code with just one of them stops the test before a null pointer is
        // read.
        ASSERT_EQ(row != nullptr, word != nullptr);
        if (row == nullptr) continue;
        // Guards the lookup itself: a row found by position instead of by kind would show here.
        EXPECT_EQ(row->kind, code);
        EXPECT_EQ(std::wstring(row->word), word);
    }
}

// Each kind of item the store holds is the item of one row, its kind's.
TEST(ItemKindTable, TheStoresItemsAreTheirKindsItems)
{
    // ForEachKind calls the lambda with a tag for each type in ItemKinds, and T is deduced from
    // the tag, so a type added to that list is checked without a change here.
    ForEachKind(ItemKinds{}, [&]<class T>(KindTag<T>) {
        // Exactly one: zero would mean a stored type without a row, two that a slot no longer
        // tells the kind.
        EXPECT_EQ(std::count_if(kItemKindRows.begin(), kItemKindRows.end(),
                                [](const ItemKindRow& row) { return row.item == kItemSlot<T>; }),
                  1);
    });
    // The count above would still hold if two rows had swapped their slots, so the pairs are also
    // spelled out. Folders and enumeration options have no slot of their own.
    const struct {
        std::int32_t kind;
        std::size_t item;
    } items[] = {
        {ItemLibrary, kItemSlot<COMVXClassLibrary>},
        {ItemClass, kItemSlot<CCSClass>},
        {ItemAttribute, kItemSlot<CCSClassAttribute>},
        {ItemAssociation, kItemSlot<CCSAssociation>},
        {ItemEnumeration, kItemSlot<CCSEnumeration>},
        {ItemCompositeView, kItemSlot<CCSCompositeView>},
        {ItemClassView, kItemSlot<CCSClassView>},
        {ItemClassFolder, kNoItemSlot},
        {ItemReferenceLibraryFolder, kNoItemSlot},
        {ItemClassViewBinding, kItemSlot<CCSClassViewBinding>},
        {ItemCompositeViewAttribute, kItemSlot<CCSCompositeViewAttribute>},
        {ItemClassViewAttribute, kItemSlot<CCSClassViewAttribute>},
        {ItemEnumerationOption, kNoItemSlot},
        {ItemUOM, kItemSlot<CCSUOM>},
        {ItemQuantityType, kItemSlot<CCSQuantityType>},
        {ItemUnitSet, kItemSlot<CCSUnitSet>},
        {ItemUnitSetFolder, kNoItemSlot},
    };
    for (const auto& expected : items) EXPECT_EQ(FindKindRow(expected.kind)->item, expected.item) << expected.kind;
}

// Kinds 0-16 show their own image, an option its enumeration's, the others none.
TEST(ItemKindTable, ImagesOfTheResultListsAndTheTree)
{
    for (const ItemKindRow& row : kItemKindRows) {
        // Relies on the numbering of the kinds: up to ItemClassViewAttribute the image index
        // equals the kind's code, and beyond it -1 means no image. The option is singled out in
        // the next line and does not use this value.
        const int expected = row.kind <= ItemClassViewAttribute ? row.kind : -1;
        EXPECT_EQ(row.image, row.kind == ItemEnumerationOption ? ItemEnumeration : expected) << row.kind;
    }
}

TEST(ItemKindTable, FormsOfShowingPropertiesAndOfOpening)
{
    // These are the kinds whose properties are shown in a form. A class is absent and its
    // attribute present, since the form lists attributes.
    const std::vector<std::pair<std::int32_t, FormView>> properties{
        {ItemAttribute, FormView::ClassForm},
        {ItemClassViewBinding, FormView::ClassViewBindingForm},
        {ItemCompositeViewAttribute, FormView::CompositeViewForm},
        {ItemClassViewAttribute, FormView::ClassViewForm},
        {ItemEnumerationOption, FormView::EnumerationForm},
    };
    // Here the owners are listed instead: ItemClass leads to ClassForm, while ItemAttribute leads
    // to none. A binding has no rows of another kind and is in both lists.
    const std::vector<std::pair<std::int32_t, FormView>> opening{
        {ItemClass, FormView::ClassForm},
        {ItemEnumeration, FormView::EnumerationForm},
        {ItemCompositeView, FormView::CompositeViewForm},
        {ItemClassView, FormView::ClassViewForm},
        {ItemClassViewBinding, FormView::ClassViewBindingForm},
    };
    const auto formIn = [](const std::vector<std::pair<std::int32_t, FormView>>& list, std::int32_t kind) {
        for (const auto& [listed, form] : list) {
            if (listed == kind) return form;
        }
        // A kind that is not listed expects no form, so the loop below also catches a form given
        // to a kind that should have none.
        return FormView::None;
    };
    for (std::int32_t code = kFirstCode; code <= kLastCode; ++code) {
        const ItemKindRow* row = FindKindRow(code);
        EXPECT_EQ(row != nullptr ? row->form : FormView::None, formIn(properties, code)) << code;
        // FormShowing is called for codes without a row too and has to answer None for them.
        EXPECT_EQ(FormShowing(code), formIn(opening, code)) << code;
    }
}

// A class, an enumeration and the views open as their attributes or options,
// whose owners they are; every other kind opens as itself.
TEST(ItemKindTable, OwnersOpenAsTheirAttributesAndOptions)
{
    const std::vector<std::pair<std::int32_t, std::int32_t>> pairs{
        {ItemClass, ItemAttribute},
        {ItemEnumeration, ItemEnumerationOption},
        {ItemCompositeView, ItemCompositeViewAttribute},
        {ItemClassView, ItemClassViewAttribute},
    };
    for (const ItemKindRow& row : kItemKindRows) {
        // Both start as the row's own kind, and a pair changes one side of each of its two kinds.
        // ItemClass gets openAs ItemAttribute and keeps itself as owner; ItemAttribute keeps
        // openAs and gets ItemClass as owner.
        std::int32_t openAs = row.kind;
        std::int32_t owner = row.kind;
        for (const auto& [holder, held] : pairs) {
            if (row.kind == holder) openAs = held;
            if (row.kind == held) owner = holder;
        }
        EXPECT_EQ(row.openAs, openAs) << row.kind;
        EXPECT_EQ(row.owner, owner) << row.kind;
    }
}

// The folders of a library node in the library tree, the kind each holds and
// the command that inserts into it; the other kinds are their own folder.
TEST(ItemKindTable, FoldersOfTheLibraryTree)
{
    struct Case {
        std::int32_t kind;
        std::int32_t folder;
        const wchar_t* text;
        std::optional<Cmd> insert;
    };
    const Case cases[] = {
        {ItemAssociation, ItemAssociationFolder, L"Associations", Cmd::InsertAssociationItem},
        {ItemClassView, ItemClassViewFolder, L"Class Views", Cmd::InsertClassViewItem},
        {ItemClass, ItemClassFolder, L"Classes", Cmd::InsertClassItem},
        {ItemCompositeView, ItemCompositeViewFolder, L"Composite Views", Cmd::InsertCompositeViewItem},
        {ItemEnumeration, ItemEnumerationFolder, L"Enumerations", Cmd::InsertEnumerationItem},
        {ItemQuantityType, ItemQuantityTypeFolder, L"Quantity Types", Cmd::InsertQuantityTypeItem},
        {ItemUnitSet, ItemUnitSetFolder, L"Unit Sets", Cmd::InsertUnitSetItem},
    };
    // Follows the link both ways, from item to folder and from folder back to contents, and
    // expects the same insert command on both rows, so a change to one row needs the matching
    // change in the other.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const ItemKindRow& item = *FindKindRow(c.kind);
        const ItemKindRow& folder = *FindKindRow(c.folder);
        EXPECT_EQ(item.folder, c.folder);
        EXPECT_EQ(folder.contents, c.kind);
        EXPECT_EQ(std::wstring(folder.folderText), c.text);
        EXPECT_EQ(item.insert, c.insert);
        EXPECT_EQ(folder.insert, c.insert);
    }
    // Included libraries stay out of the table above because the link runs one way: the folder
    // contains libraries, but a library's own folder is ItemLibrary itself, as checked at the end.
    const ItemKindRow& includes = *FindKindRow(ItemReferenceLibraryFolder);
    EXPECT_EQ(std::wstring(includes.folderText), L"Included Libraries");
    EXPECT_EQ(includes.contents, ItemLibrary);
    EXPECT_EQ(includes.insert, Cmd::AddLibrary);
    EXPECT_EQ(FindKindRow(ItemLibrary)->insert, Cmd::AddLibrary);
    EXPECT_EQ(FindKindRow(ItemClassViewBindingFolder)->contents, ItemClassViewBinding);
    EXPECT_EQ(FindKindRow(ItemClassViewBindingFolder)->folderText, nullptr) << "bindings have no folder in the tree";
    // A sample of kinds without a tree folder: folder and contents both name the kind itself.
    for (const std::int32_t own : {ItemLibrary, ItemAttribute, ItemClassViewBinding, ItemEnumerationOption, ItemUOM}) {
        EXPECT_EQ(FindKindRow(own)->folder, own) << own;
        EXPECT_EQ(FindKindRow(own)->contents, own) << own;
    }
}

// The dialog of each kind, and the main window's Insert menu.
TEST(ItemKindTable, DialogsAndTheInsertMenu)
{
    struct Case {
        std::int32_t kind;
        PropertiesDialog dialog;
        // Not the insert command of the folder test: the menu uses InsertClass where the tree uses
        // InsertClassItem. An empty value means the kind has no entry in the menu.
        std::optional<Cmd> menuInsert;
    };
    const Case cases[] = {
        {ItemLibrary, PropertiesDialog::LibraryDlg, Cmd::InsertLibrary},
        {ItemClass, PropertiesDialog::ClassDlg, Cmd::InsertClass},
        {ItemAssociation, PropertiesDialog::AssociationDlg, Cmd::InsertAssociation},
        {ItemEnumeration, PropertiesDialog::EnumerationDlg, Cmd::InsertEnumeration},
        {ItemCompositeView, PropertiesDialog::CompositeViewDlg, Cmd::InsertCompositeView},
        {ItemClassView, PropertiesDialog::ClassViewDlg, Cmd::InsertClassView},
        {ItemClassViewBinding, PropertiesDialog::ClassViewBindingDlg, std::nullopt},
        {ItemQuantityType, PropertiesDialog::QuantityTypeDlg, std::nullopt},
        {ItemUnitSet, PropertiesDialog::UnitSetDlg, std::nullopt},
    };
    for (const ItemKindRow& row : kItemKindRows) {
        // Starts as a kind with no dialog and no menu command, and a matching case replaces it
        // whole. Rows that are not listed, such as the folders, are thereby checked to have
        // neither.
        Case expected{row.kind, PropertiesDialog::None, std::nullopt};
        for (const Case& c : cases) {
            if (c.kind == row.kind) expected = c;
        }
        EXPECT_EQ(row.dialog, expected.dialog) << row.kind;
        EXPECT_EQ(row.menuInsert, expected.menuInsert) << row.kind;
    }
}

// Associations and bindings go from every library; the other deletable kinds
// from the selected one.
TEST(ItemKindTable, WhereADeleteTakesTheItemFrom)
{
    const std::vector<std::int32_t> everyLibrary{ItemAssociation, ItemClassViewBinding};
    const std::vector<std::int32_t> selectedLibrary{ItemClass,     ItemEnumeration,  ItemCompositeView,
                                                    ItemClassView, ItemQuantityType, ItemUnitSet};
    const auto listed = [](const std::vector<std::int32_t>& list, std::int32_t kind) {
        return std::find(list.begin(), list.end(), kind) != list.end();
    };
    for (const ItemKindRow& row : kItemKindRows) {
        // A kind in neither list, such as ItemLibrary or ItemAttribute, expects Nowhere, so making
        // another kind deletable fails here until it is added to one of the lists.
        const DeleteFrom expected = listed(everyLibrary, row.kind)      ? DeleteFrom::EveryLibrary
                                    : listed(selectedLibrary, row.kind) ? DeleteFrom::SelectedLibrary
                                                                        : DeleteFrom::Nowhere;
        EXPECT_EQ(row.deleteFrom, expected) << row.kind;
    }
}

} // namespace
