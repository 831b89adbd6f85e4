#pragma once

#include "forms/treelistrowsource.h"

// The rows of a list whose form gave it no source: cells show only the rows'
// own texts and store nothing, every cell opens the editor its list offers,
// every row is live, siblings sort by their shown texts without regard to
// case, and no row is dragged, dropped or pasted. A form's source may start
// from it and replace what its rows need.
class TreeListDefaultRowSource : public ITreeListRowSource {
public:
    std::wstring CellText(const CTreeItem&, int) override { return {}; }
    void SetCellText(CTreeItem&, int, const std::wstring&) override {}
    bool IsEditable(const CTreeItem&, int) override { return true; }
    bool IsLive(const CTreeItem&) override { return true; }
    int Compare(const CTreeItem& a, const CTreeItem& b, TreeListColumn column) override;

    bool MayDragRows() override { return false; }
    bool MayMoveRows(const CTreeItem*, int) override { return true; }
    std::optional<TransferPayload> WriteRows(const CTreeItem*) override { return std::nullopt; }
    bool MayDropRows(const CTreeItem*, const TransferPayload&) override { return false; }
    void DropRows(CTreeItem*, const TransferPayload&, RowTransferEffect) override {}
    void PasteRows(CTreeItem*, const TransferPayload&, RowTransferEffect) override {}
};
