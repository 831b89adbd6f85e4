#pragma once

#include "classstore/csitemtype.h"
#include "classstore/itemkinds.h"
#include "shell/cmd.h"
#include "shell/formview.h"
#include "shell/itemref.h"
#include "shell/menus.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The dialog that shows and edits an item of a kind, and that makes a new one
// of it.
enum class PropertiesDialog : std::uint8_t {
    None,
    LibraryDlg,
    ClassDlg,
    AssociationDlg,
    EnumerationDlg,
    CompositeViewDlg,
    ClassViewDlg,
    ClassViewBindingDlg,
    QuantityTypeDlg,
    UnitSetDlg,
};

// The libraries that the main window's delete takes an item out of.
enum class DeleteFrom : std::uint8_t { Nowhere, SelectedLibrary, EveryLibrary };

// How the windows treat the items of one kind: the library tree, the result
// lists, the properties dialogs, the form views and the item commands read
// their kind's row instead of telling kinds apart themselves.
struct ItemKindRow {
    CSItemType kind;
    // The kind's word in messages, result rows and settings keys.
    const wchar_t* word = GetItemTypeName(kind);
    // The slot of ItemPtr that holds an item of the kind itself; none for a
    // folder and an option, whose ItemPtr carries their library or enumeration.
    std::size_t item = kNoItemSlot;
    // The library tree folder that takes new nodes of the kind; the kind
    // itself when the kind has none.
    CSItemType folder = kind;
    // The text of a folder node of the library tree; null for the other kinds
    // and for a folder the tree does not show.
    const wchar_t* folderText = nullptr;
    // For a folder, the kind of the items it holds; the kind itself otherwise.
    CSItemType contents = kind;
    // The kind's image as the result lists show it; -1: none.
    int image = -1;
    // The dialog of an item of the kind, in which a new one is made too.
    PropertiesDialog dialog = PropertiesDialog::None;
    // The form that showing the kind's properties opens: an attribute or an
    // option opens the form of its owner, a binding its own.
    FormView form = FormView::None;
    // The kind under which opening an item shows it: a class, an enumeration
    // and the views open as their attributes or options, in their forms.
    CSItemType openAs = kind;
    // For an attribute or an option, the kind of the item that holds it; the
    // kind itself otherwise.
    CSItemType owner = kind;
    // The workspace pane's command that adds an item under a node of the kind.
    std::optional<Cmd> insert = std::nullopt;
    // The main window's Insert menu command for the kind.
    std::optional<Cmd> menuInsert = std::nullopt;
    DeleteFrom deleteFrom = DeleteFrom::Nowhere;
    // The context menu of the kind's nodes and rows in the workspace pane; a
    // folder shows its contents' menu. A library's is that of an included
    // one: the root library has its own.
    std::span<const MenuEntry> menu{};
};

// One row per kind of the model, in code order.
inline constexpr std::array<ItemKindRow, 23> kItemKindRows{{
    {.kind = ItemLibrary,
     .item = kItemSlot<COMVXClassLibrary>,
     .image = 0,
     .dialog = PropertiesDialog::LibraryDlg,
     .insert = Cmd::AddLibrary,
     .menuInsert = Cmd::InsertLibrary,
     .menu = kWorkspaceIncludedLibraryMenu},
    {.kind = ItemClass,
     .item = kItemSlot<CCSClass>,
     .folder = ItemClassFolder,
     .image = 1,
     .dialog = PropertiesDialog::ClassDlg,
     .openAs = ItemAttribute,
     .insert = Cmd::InsertClassItem,
     .menuInsert = Cmd::InsertClass,
     .deleteFrom = DeleteFrom::SelectedLibrary,
     .menu = kWorkspaceClassMenu},
    {.kind = ItemAttribute,
     .item = kItemSlot<CCSClassAttribute>,
     .image = 2,
     .form = FormView::ClassForm,
     .owner = ItemClass},
    {.kind = ItemAssociation,
     .item = kItemSlot<CCSAssociation>,
     .folder = ItemAssociationFolder,
     .image = 3,
     .dialog = PropertiesDialog::AssociationDlg,
     .insert = Cmd::InsertAssociationItem,
     .menuInsert = Cmd::InsertAssociation,
     .deleteFrom = DeleteFrom::EveryLibrary,
     .menu = kWorkspaceAssociationMenu},
    {.kind = ItemEnumeration,
     .item = kItemSlot<CCSEnumeration>,
     .folder = ItemEnumerationFolder,
     .image = 4,
     .dialog = PropertiesDialog::EnumerationDlg,
     .openAs = ItemEnumerationOption,
     .insert = Cmd::InsertEnumerationItem,
     .menuInsert = Cmd::InsertEnumeration,
     .deleteFrom = DeleteFrom::SelectedLibrary,
     .menu = kWorkspaceEnumerationMenu},
    {.kind = ItemCompositeView,
     .item = kItemSlot<CCSCompositeView>,
     .folder = ItemCompositeViewFolder,
     .image = 5,
     .dialog = PropertiesDialog::CompositeViewDlg,
     .openAs = ItemCompositeViewAttribute,
     .insert = Cmd::InsertCompositeViewItem,
     .menuInsert = Cmd::InsertCompositeView,
     .deleteFrom = DeleteFrom::SelectedLibrary,
     .menu = kWorkspaceCompositeViewMenu},
    {.kind = ItemClassView,
     .item = kItemSlot<CCSClassView>,
     .folder = ItemClassViewFolder,
     .image = 6,
     .dialog = PropertiesDialog::ClassViewDlg,
     .openAs = ItemClassViewAttribute,
     .insert = Cmd::InsertClassViewItem,
     .menuInsert = Cmd::InsertClassView,
     .deleteFrom = DeleteFrom::SelectedLibrary,
     .menu = kWorkspaceClassViewMenu},
    {.kind = ItemClassFolder,
     .folderText = L"Classes",
     .contents = ItemClass,
     .image = 7,
     .insert = Cmd::InsertClassItem},
    {.kind = ItemAssociationFolder,
     .folderText = L"Associations",
     .contents = ItemAssociation,
     .image = 8,
     .insert = Cmd::InsertAssociationItem},
    {.kind = ItemCompositeViewFolder,
     .folderText = L"Composite Views",
     .contents = ItemCompositeView,
     .image = 9,
     .insert = Cmd::InsertCompositeViewItem},
    {.kind = ItemEnumerationFolder,
     .folderText = L"Enumerations",
     .contents = ItemEnumeration,
     .image = 10,
     .insert = Cmd::InsertEnumerationItem},
    {.kind = ItemReferenceLibraryFolder,
     .folderText = L"Included Libraries",
     .contents = ItemLibrary,
     .image = 11,
     .insert = Cmd::AddLibrary},
    {.kind = ItemClassViewFolder,
     .folderText = L"Class Views",
     .contents = ItemClassView,
     .image = 12,
     .insert = Cmd::InsertClassViewItem},
    {.kind = ItemClassViewBinding,
     .item = kItemSlot<CCSClassViewBinding>,
     .image = 13,
     .dialog = PropertiesDialog::ClassViewBindingDlg,
     .form = FormView::ClassViewBindingForm,
     .deleteFrom = DeleteFrom::EveryLibrary,
     .menu = kWorkspaceBindingMenu},
    {.kind = ItemClassViewBindingFolder, .contents = ItemClassViewBinding, .image = 14},
    {.kind = ItemCompositeViewAttribute,
     .item = kItemSlot<CCSCompositeViewAttribute>,
     .image = 15,
     .form = FormView::CompositeViewForm,
     .owner = ItemCompositeView},
    {.kind = ItemClassViewAttribute,
     .item = kItemSlot<CCSClassViewAttribute>,
     .image = 16,
     .form = FormView::ClassViewForm,
     .owner = ItemClassView},
    {.kind = ItemEnumerationOption, .image = 4, .form = FormView::EnumerationForm, .owner = ItemEnumeration},
    {.kind = ItemUOM, .item = kItemSlot<CCSUOM>},
    {.kind = ItemQuantityType,
     .item = kItemSlot<CCSQuantityType>,
     .folder = ItemQuantityTypeFolder,
     .dialog = PropertiesDialog::QuantityTypeDlg,
     .insert = Cmd::InsertQuantityTypeItem,
     .deleteFrom = DeleteFrom::SelectedLibrary,
     .menu = kWorkspaceQuantityTypeMenu},
    {.kind = ItemUnitSet,
     .item = kItemSlot<CCSUnitSet>,
     .folder = ItemUnitSetFolder,
     .dialog = PropertiesDialog::UnitSetDlg,
     .insert = Cmd::InsertUnitSetItem,
     .deleteFrom = DeleteFrom::SelectedLibrary,
     .menu = kWorkspaceUnitSetMenu},
    {.kind = ItemQuantityTypeFolder,
     .folderText = L"Quantity Types",
     .contents = ItemQuantityType,
     .insert = Cmd::InsertQuantityTypeItem},
    {.kind = ItemUnitSetFolder, .folderText = L"Unit Sets", .contents = ItemUnitSet, .insert = Cmd::InsertUnitSetItem},
}};

// The place of the kind's row; the row count for a code that names no kind.
constexpr std::size_t KindRowIndex(std::int32_t kind)
{
    std::size_t at = 0;
    while (at < kItemKindRows.size() && kItemKindRows[at].kind != kind) ++at;
    return at;
}

// The row of the kind; null for a code that names no kind.
constexpr const ItemKindRow* FindKindRow(std::int32_t kind)
{
    const std::size_t at = KindRowIndex(kind);
    return at < kItemKindRows.size() ? &kItemKindRows[at] : nullptr;
}

// The form that shows an item of the kind as a whole, the one opening it
// opens; none for an attribute or an option, which show inside their owner's.
constexpr FormView FormShowing(std::int32_t kind)
{
    const ItemKindRow* row = FindKindRow(kind);
    if (row == nullptr || row->owner != kind) return FormView::None;
    return FindKindRow(row->openAs)->form;
}

static_assert(
    [] {
        std::size_t next = 0;
        for (std::int32_t code = 0; code < static_cast<std::int32_t>(kItemTypeNames.size()); ++code) {
            if (GetItemTypeName(code) == nullptr) continue;
            if (next == kItemKindRows.size() || kItemKindRows[next].kind != code) return false;
            ++next;
        }
        return next == kItemKindRows.size();
    }(),
    "one row for each kind of the model, in code order");

// By index, not through FindKindRow: GCC does not compare the address of an
// inline variable with null in a constant expression.
static_assert(
    [] {
        constexpr std::size_t none = kItemKindRows.size();
        for (const ItemKindRow& row : kItemKindRows) {
            const std::size_t folder = KindRowIndex(row.folder);
            const std::size_t openAs = KindRowIndex(row.openAs);
            const std::size_t owner = KindRowIndex(row.owner);
            if (folder == none || openAs == none || owner == none || KindRowIndex(row.contents) == none) return false;
            if (row.folder != row.kind && kItemKindRows[folder].contents != row.kind) return false;
            if (row.openAs != row.kind && kItemKindRows[openAs].owner != row.kind) return false;
            if (row.owner != row.kind && kItemKindRows[owner].openAs != row.kind) return false;
        }
        return true;
    }(),
    "a folder holds its kind, and an owner opens as the kind it holds");

static_assert(
    []<class... Kinds>(KindList<Kinds...>) {
        const auto holds = [](std::size_t slot) {
            for (const ItemKindRow& row : kItemKindRows) {
                if (row.item == slot) return true;
            }
            return false;
        };
        return (holds(kItemSlot<Kinds>) && ...);
    }(ItemKinds{}),
    "every kind of item the store holds has a row");
