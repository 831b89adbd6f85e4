#pragma once

#include "classstore/transferpayload.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CTreeItem;

// What a drop or a paste does with the rows it carries: a move takes them
// from where they were, a copy leaves them there.
enum class RowTransferEffect { Copy, Move };

// The sort keys of a group of siblings, side by side in one buffer that
// every group of a sort reuses: key i is text[ends[i - 1], ends[i]), the
// first from 0. No block per key, and ranking reads them in memory order.
struct SiblingSortKeys {
    std::wstring text;
    std::vector<std::size_t> ends;

    void Clear()
    {
        text.clear();
        ends.clear();
    }
    // Closes the key appended to text since the last.
    void EndKey() { ends.push_back(text.size()); }
    std::wstring_view Key(std::size_t at) const
    {
        const std::size_t begin = at == 0 ? 0 : ends[at - 1];
        return std::wstring_view(text).substr(begin, ends[at] - begin);
    }
};

// A column as a row source sees it: its id names the cell (the model column,
// the column's index in its kind's default list); listColumn is where the
// list shows it, which also indexes a row's own texts, and -1 while hidden.
struct TreeListColumn {
    int id = -1;
    int listColumn = -1;
};

// The data behind a tree list's rows: what each cell shows and stores, which
// cells may be edited, how siblings sort, and how rows leave and join the
// list by drag, drop and paste. The list asks its source wherever it needs
// such an answer and keeps to itself only what needs a window: painting and
// placing editors. A row is its CTreeItem, whose data the source interprets;
// a cell is a row and a column id. No window or application object is needed
// to ask a source anything, so a form's rules are tested on their own.
class ITreeListRowSource {
public:
    virtual ~ITreeListRowSource() = default;

    // ---- Cells ----------------------------------------------------------------
    // The text of a cell of a row without texts of its own.
    virtual std::wstring CellText(const CTreeItem& row, int columnId) = 0;
    // An edit, a paste, a cut or SetCellInt stores text in the cell.
    virtual void SetCellText(CTreeItem& row, int columnId, const std::wstring& text) = 0;
    // False when the cell opens no in-place editor.
    virtual bool IsEditable(const CTreeItem& row, int columnId) = 0;
    // False when the row's data no longer names a live object (its item was
    // deleted since the row was filled); the list then paints and prints the
    // row blank until the form fills its rows again.
    virtual bool IsLive(const CTreeItem& row) = 0;
    // The sort order of two siblings by the column: negative, zero or positive.
    virtual int Compare(const CTreeItem& a, const CTreeItem& b, TreeListColumn column) = 0;
    // Appends to keys (which start empty) the sort keys of a group of
    // siblings by the column, one per sibling in their order: texts whose
    // ordinal order is the order Compare gives the rows, so that a sort works
    // a key out once per row instead of twice per comparison. False when the
    // source has none for one of them; the siblings are then compared by
    // Compare.
    virtual bool SortKeys(std::span<const std::unique_ptr<CTreeItem>> /*siblings*/, TreeListColumn /*column*/,
                          SiblingSortKeys& /*keys*/)
    {
        return false;
    }

    // ---- Rows by drag, drop and paste ------------------------------------------
    virtual bool MayDragRows() = 0;
    // False when a drag from the current cell offers a copy only; column id
    // -1 for no current column.
    virtual bool MayMoveRows(const CTreeItem* current, int currentColumnId) = 0;
    // The payload of the current row; nothing when none is current.
    virtual std::optional<TransferPayload> WriteRows(const CTreeItem* current) = 0;
    // Whether the payload may be dropped on the target row (null below the
    // rows). Its handles may name items gone since; the source refuses those.
    virtual bool MayDropRows(const CTreeItem* target, const TransferPayload& payload) = 0;
    virtual void DropRows(CTreeItem* target, const TransferPayload& payload, RowTransferEffect effect) = 0;
    // Rows from the clipboard, pasted at the current row (null for none).
    virtual void PasteRows(CTreeItem* current, const TransferPayload& payload, RowTransferEffect effect) = 0;
};

// The text a cell shows: a hidden column's none; the row's own text of the
// list column when the row has texts (none past them); else the source's.
std::wstring ShownCellText(ITreeListRowSource& source, const CTreeItem& row, TreeListColumn column);
