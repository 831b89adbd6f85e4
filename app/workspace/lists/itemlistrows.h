#pragma once

#include "app/workspace/lists/textblocks.h"
#include "classstore/itemhandle.h"
#include "platform/largeblocks.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class CVXClassStore;

// The rows of one item list: each row's item by its handle, never its
// address, and the texts its cells showed when the row was last set. The
// texts of all rows lie in one buffer, so that a list of 10^5 rows makes no
// allocation of its own per row or cell, and a refill or an emptied list
// frees a few blocks instead of one per cell.
class ItemListRows {
public:
    explicit ItemListRows(std::size_t columns) : columns_(columns) {}

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // No rows; the room they took stays for the next fill, which then needs no
    // fresh pages for tens of megabytes of texts.
    void Clear();
    void Reserve(std::size_t rows);

    // A row before the one at the index (at the end for size()); cells beyond
    // the list's columns are dropped, missing ones are empty.
    void Insert(std::size_t at, const ItemHandle& item, std::span<const std::wstring_view> cells);
    void SetCells(std::size_t row, std::span<const std::wstring_view> cells);
    void Erase(std::size_t row);

    const ItemHandle& Item(std::size_t row) const { return items_[row]; }
    // Empty outside the rows and columns; valid until the rows next change.
    std::wstring_view Cell(std::size_t row, std::size_t column) const;

private:
    struct Span {
        TextBlocks::Place place;
        std::size_t length = 0;
    };

    Span Append(std::wstring_view text);
    void SetRowCells(std::size_t row, std::span<const std::wstring_view> cells);
    // Copies the shown texts to a fresh buffer once replaced texts take more
    // room than they do.
    void CompactWhenWasteful();

    // What a cell of a reserved row shows at least, a name or a few words:
    // the room reserved for texts, which only sizes their blocks.
    static constexpr std::size_t kLeastCellChars = 16;

    // The handles and spans of 10^5 rows take megabytes, which large blocks
    // give on huge pages instead of a fault for every small page.
    template <class T>
    using Rows = std::vector<T, vx::LargeBlockAllocator<T>>;

    std::size_t columns_;
    Rows<ItemHandle> items_;
    // columns_ per row, row by row.
    Rows<Span> cells_;
    TextBlocks texts_;
    // Characters of the texts that no cell shows any more.
    std::size_t replaced_ = 0;
};

// The rows become those of the kind's list, one per listed item, in the
// order of the store's name index of the kind (ascending names without regard
// to case); one walk of the index, nothing looked up per item, and each
// item's texts read once, straight into the rows' buffer.
void FillItemListRows(ItemListRows& rows, const CVXClassStore& store, std::int32_t kind);
