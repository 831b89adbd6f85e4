#pragma once

#include <array>
#include <cstddef>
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

// The cells of one row, read from its item without a copy: a list of 10^5
// rows then makes no block of its own per cell on its way into the list's
// buffer. The views hold until the item next changes; a cell that shows less
// than its text, a description cut to one line, holds what it shows here.
class ItemListCellTexts {
public:
    // The most columns of a list.
    static constexpr std::size_t kMostCells = 6;

    std::span<const std::wstring_view> Cells() const { return std::span(cells_).first(count_); }
    void Clear();
    void Add(std::wstring_view text);
    // A cell showing the text as RowText shows it.
    void AddRowText(std::wstring_view text);

private:
    std::array<std::wstring_view, kMostCells> cells_;
    std::size_t count_ = 0;
    std::wstring shortened_;
};

// The cells of the item's row, in column order, from the merged item; an
// absent value is an empty cell, and a description shows as RowText does.
// None for an item not of the kind.
void ReadItemListCells(std::int32_t kind, const CCSBase& item, ItemListCellTexts& cells);

// The order of two cells when a header click sorts a column: ordinal, with
// regard to case, so that capitals come before lower-case letters.
int CompareItemListCells(std::wstring_view left, std::wstring_view right);
