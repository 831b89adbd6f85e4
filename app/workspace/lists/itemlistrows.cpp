#include "app/workspace/lists/itemlistrows.h"

#include "app/workspace/lists/itemlistcolumns.h"
#include "app/workspace/prefetch.h"
#include "classstore/allitemkinds.h"
#include "classstore/vxclassstore.h"

#include <array>
#include <type_traits>

void ItemListRows::Clear()
{
    items_.clear();
    cells_.clear();
    texts_.Clear();
    replaced_ = 0;
}

void ItemListRows::Reserve(std::size_t rows)
{
    items_.reserve(rows);
    cells_.reserve(rows * columns_);
    texts_.Reserve(rows * columns_ * kLeastCellChars);
}

void ItemListRows::Insert(std::size_t at, const ItemHandle& item, std::span<const std::wstring_view> cells)
{
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), item);
    cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(at * columns_), columns_, Span{});
    SetRowCells(at, cells);
}

void ItemListRows::SetCells(std::size_t row, std::span<const std::wstring_view> cells)
{
    for (std::size_t column = 0; column < columns_; ++column) replaced_ += cells_[row * columns_ + column].length;
    SetRowCells(row, cells);
    CompactWhenWasteful();
}

void ItemListRows::Erase(std::size_t row)
{
    for (std::size_t column = 0; column < columns_; ++column) replaced_ += cells_[row * columns_ + column].length;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(row));
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(row * columns_);
    cells_.erase(first, first + static_cast<std::ptrdiff_t>(columns_));
    CompactWhenWasteful();
}

std::wstring_view ItemListRows::Cell(std::size_t row, std::size_t column) const
{
    if (row >= items_.size() || column >= columns_) return {};
    const Span& cell = cells_[row * columns_ + column];
    return texts_.At(cell.place, cell.length);
}

ItemListRows::Span ItemListRows::Append(std::wstring_view text)
{
    return Span{texts_.Append(text), text.size()};
}

void ItemListRows::SetRowCells(std::size_t row, std::span<const std::wstring_view> cells)
{
    for (std::size_t column = 0; column < columns_; ++column) {
        cells_[row * columns_ + column] = column < cells.size() ? Append(cells[column]) : Span{};
    }
}

void ItemListRows::CompactWhenWasteful()
{
    if (2 * replaced_ <= texts_.size()) return;
    TextBlocks kept;
    for (Span& cell : cells_) cell.place = kept.Append(texts_.At(cell.place, cell.length));
    texts_.swap(kept);
    replaced_ = 0;
}

namespace itemlistrows {

// What a row reads of its item, a stage at a time: the item; its name and
// the fields of its definitions that the row shows; the texts of those. Null
// past the index's end. At 10^5 rows these reads wait on memory side by side,
// as many at a time as the core lets, so a line asked for and never read
// delays the others: a definition's fields lie in one or two lines, which
// need not be its first, and a class row shows no category.
template <class Item>
const Item* ItemAt(const NameIndex<Item>& index, std::size_t row)
{
    return row < index.size() ? index[row].item.get() : nullptr;
}

// The texts of a definition that a row of the kind shows. An association
// also reads its roles from its primary definition, which the start of each
// definition tells.
template <class Item>
constexpr std::array<OwnedString OMBase::*, 2> kShownTexts = {&OMBase::CategoryName, &OMBase::Description};
template <>
constexpr std::array<OwnedString OMBase::*, 2> kShownTexts<CCSClass> = {&OMBase::DisplayName, &OMBase::Description};
template <>
constexpr std::array<OwnedString OMBase::*, 1> kShownTexts<CCSAssociation> = {&OMBase::CategoryName};

template <class Item>
void PrefetchItem(const NameIndex<Item>& index, std::size_t row)
{
    if (const Item* item = ItemAt(index, row)) vx::PrefetchLine(item);
}

template <class Item>
void PrefetchNameAndDefinitions(const NameIndex<Item>& index, std::size_t row)
{
    const Item* item = ItemAt(index, row);
    if (item == nullptr) return;
    PrefetchText(item->GetNameString());
    for (const OMBase* definition : item->GetDefinitions()) {
        if constexpr (std::is_same_v<Item, CCSAssociation>) vx::PrefetchLine(definition);
        for (const auto field : kShownTexts<Item>) vx::PrefetchLine(&(definition->*field));
    }
}

template <class Item>
void PrefetchDefinitionTexts(const NameIndex<Item>& index, std::size_t row)
{
    const Item* item = ItemAt(index, row);
    if (item == nullptr) return;
    for (const OMBase* definition : item->GetDefinitions()) {
        for (const auto field : kShownTexts<Item>) PrefetchText(definition->*field);
    }
}

template <class Item>
void AppendRowsOfIndex(ItemListRows& rows, const CVXClassStore& store, std::int32_t kind)
{
    const NameIndex<Item>& index = store.Index<Item>();
    rows.Reserve(index.size());
    ItemListCellTexts cells;
    for (std::size_t row = 0; row < index.size(); ++row) {
        PrefetchItem(index, row + 3 * vx::kPrefetchStage);
        PrefetchNameAndDefinitions(index, row + 2 * vx::kPrefetchStage);
        PrefetchDefinitionTexts(index, row + vx::kPrefetchStage);
        const Item* item = index[row].item.get();
        if (item != nullptr && IsListedItem(kind, *item)) {
            ReadItemListCells(kind, *item, cells);
            rows.Insert(rows.size(), store.HandleOf(*item), cells.Cells());
        }
    }
}

} // namespace itemlistrows

void FillItemListRows(ItemListRows& rows, const CVXClassStore& store, std::int32_t kind)
{
    using namespace itemlistrows;
    rows.Clear();
    switch (kind) {
    case ItemClass: AppendRowsOfIndex<CCSClass>(rows, store, kind); break;
    case ItemAssociation: AppendRowsOfIndex<CCSAssociation>(rows, store, kind); break;
    case ItemEnumeration: AppendRowsOfIndex<CCSEnumeration>(rows, store, kind); break;
    case ItemClassView: AppendRowsOfIndex<CCSClassView>(rows, store, kind); break;
    case ItemCompositeView: AppendRowsOfIndex<CCSCompositeView>(rows, store, kind); break;
    default: break;
    }
}
