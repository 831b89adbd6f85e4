#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CCSBase;

// The columns of one item list: the header text and the width in pixels.
struct ItemListColumn {
    const wchar_t* title;
    int width;
};

// How one of the five item lists shows the items of its kind.
struct ItemListKind {
    // The kind of the items listed, which is also the kind of its context menu.
    std::int32_t kind;
    std::span<const ItemListColumn> columns;
    // The kind a double click opens the row's item as.
    std::int32_t openKind;
};

// The list of the kind (1, 3, 4, 5 or 6); null for a kind without a list.
const ItemListKind* FindItemListKind(std::int32_t kind);

// Whether the list of the kind shows the item: every item of the kind, except
// the class views that serve as nodes of other views.
bool IsListedItem(std::int32_t kind, const CCSBase& item);

// The cells of the item's row, in column order, from the merged item; an
// absent value is an empty cell, and a description shows as RowText does.
// Empty for an item not of the kind.
std::vector<std::wstring> ItemListCells(std::int32_t kind, const CCSBase& item);

// The order of two cells when a header click sorts a column: ordinal, with
// regard to case, so that capitals come before lower-case letters.
int CompareItemListCells(std::wstring_view left, std::wstring_view right);
