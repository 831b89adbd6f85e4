#include "app/workspace/lists/itemlistcolumns.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "objectmodel/omassociation.h"
#include "shell/rowtext.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"

#include <array>
#include <stdexcept>

namespace itemlistcolumns {

constexpr std::array<ItemListColumn, 3> kClassColumns = {{
    {L"Name", 100},
    {L"Display Name", 100},
    {L"Description", 200},
}};

constexpr std::array<ItemListColumn, 6> kAssociationColumns = {{
    {L"Name", 100},
    {L"Category", 100},
    {L"Role A Name", 100},
    {L"Role A Class", 100},
    {L"Role B Name", 100},
    {L"Role B Class", 100},
}};

constexpr std::array<ItemListColumn, 3> kCategorisedColumns = {{
    {L"Name", 100},
    {L"Category", 100},
    {L"Description", 200},
}};

constexpr std::array<ItemListKind, 5> kLists = {{
    {ItemClass, kClassColumns, ItemAttribute},
    {ItemAssociation, kAssociationColumns, ItemAssociation},
    {ItemEnumeration, kCategorisedColumns, ItemEnumerationOption},
    {ItemClassView, kCategorisedColumns, ItemClassViewAttribute},
    {ItemCompositeView, kCategorisedColumns, ItemCompositeViewAttribute},
}};

template <class Item>
void CategorisedCells(const Item& item, ItemListCellTexts& cells)
{
    cells.Add(item.GetName());
    cells.Add(item.GetCategoryName());
    cells.AddRowText(item.GetDescription());
}

void ClassCells(const CCSClass& item, ItemListCellTexts& cells)
{
    cells.Add(item.GetName());
    cells.Add(item.GetDisplayName());
    cells.AddRowText(item.GetDescription());
}

// The roles come from the primary definition; without one both show empty.
void AssociationCells(const CCSAssociation& item, ItemListCellTexts& cells)
{
    cells.Add(item.GetName());
    cells.Add(item.GetCategoryName());
    for (std::int32_t role = 0; role < 2; ++role) {
        const COMRole* definition = item.GetRole(role);
        cells.Add(definition != nullptr ? definition->Name.view() : std::wstring_view());
        cells.Add(definition != nullptr ? definition->ClassName.view() : std::wstring_view());
    }
}

} // namespace itemlistcolumns

const ItemListKind* FindItemListKind(std::int32_t kind)
{
    for (const ItemListKind& list : itemlistcolumns::kLists) {
        if (list.kind == kind) return &list;
    }
    return nullptr;
}

bool IsListedItem(std::int32_t kind, const CCSBase& item)
{
    if (FindItemListKind(kind) == nullptr || item.GetType() != kind) return false;
    return kind != ItemClassView || !static_cast<const CCSClassView&>(item).HasParentView();
}

void ItemListCellTexts::Clear()
{
    count_ = 0;
    shortened_.clear();
}

void ItemListCellTexts::Add(const wchar_t* text) { Add(text != nullptr ? std::wstring_view(text) : std::wstring_view()); }

void ItemListCellTexts::Add(std::wstring_view text) { cells_.at(count_++) = text; }

// A description may run over many lines and megabytes; its row keeps the
// first line, and the item keeps the rest. Most are one short line, which
// RowText shows as it is.
void ItemListCellTexts::AddRowText(const wchar_t* text)
{
    const std::wstring_view whole = text != nullptr ? std::wstring_view(text) : std::wstring_view();
    if (whole.size() <= kRowTextLimit && whole.find_first_of(L"\r\n") == std::wstring_view::npos) {
        Add(whole);
        return;
    }
    // One cell of a row at most is cut, so the text never moves once shown.
    if (!shortened_.empty()) throw std::logic_error("an item list row shortens one text at most");
    shortened_ = RowText(whole);
    Add(std::wstring_view(shortened_));
}

void ReadItemListCells(std::int32_t kind, const CCSBase& item, ItemListCellTexts& cells)
{
    using namespace itemlistcolumns;
    cells.Clear();
    if (item.GetType() != kind) return;
    switch (kind) {
    case ItemClass: ClassCells(static_cast<const CCSClass&>(item), cells); break;
    case ItemAssociation: AssociationCells(static_cast<const CCSAssociation&>(item), cells); break;
    case ItemEnumeration: CategorisedCells(static_cast<const CCSEnumeration&>(item), cells); break;
    case ItemClassView: CategorisedCells(static_cast<const CCSClassView&>(item), cells); break;
    case ItemCompositeView: CategorisedCells(static_cast<const CCSCompositeView&>(item), cells); break;
    default: break;
    }
}

std::vector<std::wstring> ItemListCells(std::int32_t kind, const CCSBase& item)
{
    ItemListCellTexts texts;
    ReadItemListCells(kind, item, texts);
    std::vector<std::wstring> cells;
    for (const std::wstring_view cell : texts.Cells()) cells.emplace_back(cell);
    return cells;
}

int CompareItemListCells(std::wstring_view left, std::wstring_view right)
{
    const int order = left.compare(right);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}
