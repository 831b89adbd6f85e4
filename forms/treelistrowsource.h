#pragma once

#include "classstore/transferpayload.h"

#include <optional>
#include <string>

class CTreeItem;

// What a drop or a paste does with the rows it carries: a move takes them
// from where they were, a copy leaves them there.
enum class RowTransferEffect { Copy, Move };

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
    // A key of the row whose ordinal order among its siblings' keys is the
    // order Compare gives them by the column, so that a sort works a key out
    // once per row instead of twice per comparison. Nothing when the source
    // has none for the row; its siblings are then compared by Compare.
    virtual std::optional<std::wstring> SortKey(const CTreeItem& /*row*/, TreeListColumn /*column*/)
    {
        return std::nullopt;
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
