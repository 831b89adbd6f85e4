#include "app/workspace/lists/itemlistcolumns.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "objectmodel/omassociation.h"
#include "shell/rowtext.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"

#include <array>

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

std::wstring TextOrEmpty(const wchar_t* text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

// A description may run over many lines and megabytes; its row keeps the
// first line, and the item keeps the rest.
std::wstring DescriptionCell(const wchar_t* text) { return text != nullptr ? RowText(text) : std::wstring(); }

template <class Item>
std::vector<std::wstring> CategorisedCells(const Item& item)
{
    return {TextOrEmpty(item.GetName()), TextOrEmpty(item.GetCategoryName()), DescriptionCell(item.GetDescription())};
}

std::vector<std::wstring> ClassCells(const CCSClass& item)
{
    return {TextOrEmpty(item.GetName()), TextOrEmpty(item.GetDisplayName()), DescriptionCell(item.GetDescription())};
}

// The roles come from the primary definition; without one both show empty.
std::vector<std::wstring> AssociationCells(const CCSAssociation& item)
{
    std::vector<std::wstring> cells = {TextOrEmpty(item.GetName()), TextOrEmpty(item.GetCategoryName())};
    for (std::int32_t role = 0; role < 2; ++role) {
        const COMRole* definition = item.GetRole(role);
        cells.push_back(definition != nullptr ? std::wstring(definition->Name.view()) : std::wstring());
        cells.push_back(definition != nullptr ? std::wstring(definition->ClassName.view()) : std::wstring());
    }
    return cells;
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

std::vector<std::wstring> ItemListCells(std::int32_t kind, const CCSBase& item)
{
    using namespace itemlistcolumns;
    if (item.GetType() != kind) return {};
    switch (kind) {
    case ItemClass: return ClassCells(static_cast<const CCSClass&>(item));
    case ItemAssociation: return AssociationCells(static_cast<const CCSAssociation&>(item));
    case ItemEnumeration: return CategorisedCells(static_cast<const CCSEnumeration&>(item));
    case ItemClassView: return CategorisedCells(static_cast<const CCSClassView&>(item));
    case ItemCompositeView: return CategorisedCells(static_cast<const CCSCompositeView&>(item));
    default: return {};
    }
}

int CompareItemListCells(std::wstring_view left, std::wstring_view right)
{
    const int order = left.compare(right);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}
