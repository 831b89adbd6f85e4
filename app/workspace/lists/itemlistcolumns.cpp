#include "app/workspace/lists/itemlistcolumns.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/effectivevalue.h"
#include "objectmodel/omassociation.h"
#include "shell/rowtext.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"

#include <algorithm>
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

// The effective text that the item's getter of the field gives, as a view:
// the texts keep their lengths, which the getter's pointer would count again.
template <class Item>
std::wstring_view EffectiveText(const Item& item, OwnedString OMBase::*field)
{
    const auto holder = LastDefinitionWithText(item.GetDefinitions(), field);
    return holder != nullptr ? (holder->*field).view() : std::wstring_view();
}

template <class Item>
void CategorisedCells(const Item& item, ItemListCellTexts& cells)
{
    cells.Add(item.GetNameString().view());
    cells.Add(EffectiveText(item, &OMBase::CategoryName));
    cells.AddRowText(EffectiveText(item, &OMBase::Description));
}

void ClassCells(const CCSClass& item, ItemListCellTexts& cells)
{
    cells.Add(item.GetNameString().view());
    cells.Add(EffectiveText(item, &OMBase::DisplayName));
    cells.AddRowText(EffectiveText(item, &OMBase::Description));
}

// The roles come from the primary definition; without one both show empty.
void AssociationCells(const CCSAssociation& item, ItemListCellTexts& cells)
{
    cells.Add(item.GetNameString().view());
    cells.Add(EffectiveText(item, &OMBase::CategoryName));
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

void ItemListCellTexts::Add(std::wstring_view text) { cells_.at(count_++) = text; }

// A description may run over many lines and megabytes; its row keeps the
// first line, and the item keeps the rest. Most are one short line, which
// RowText shows as it is.
void ItemListCellTexts::AddRowText(std::wstring_view whole)
{
    const auto lineEnd = [](wchar_t unit) { return unit == L'\r' || unit == L'\n'; };
    if (whole.size() <= kRowTextLimit && std::none_of(whole.begin(), whole.end(), lineEnd)) {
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

int CompareItemListCells(std::wstring_view left, std::wstring_view right)
{
    const int order = left.compare(right);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}
