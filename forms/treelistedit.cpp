/*
 * Opens an editor on the current cell and stores what it hands back. EditCurrentCell works out the
 * cell's label area and passes it to BeginEdit; the in-place editors report back through
 * EndLabelEdit, which checks the text before the row source stores it. SetCellInt stores a number
 * directly, without an editor.
 */
#include "forms/treelist.h"

#include "classstore/unstorabletextrefusal.h"
#include "forms/treelistgeometry.h"
#include "forms/treelistmodel.h"
#include "platform/format.h"
#include "shell/threadrefusal.h"

void CTreeList::EditCurrentCell()
{
    CTreeItem* item = CurrentItem();
    if (item == nullptr || currentListColumn_ < 0) return;
    const int columnId = ColumnIdOfListColumn(currentListColumn_);
    if (columnId < 0 || !source_->IsEditable(*item, columnId)) return;
    QRect label = LabelRect(CellRect(item, columnId), columnId);
    // Moves the left edge past the indent as the delegate does when painting, so the editor lies
    // over the label and leaves the expand box uncovered.
    if (treeMode_ && currentListColumn_ == 0) {
        label.setLeft(item->depth * kTreeIndent + label.left() + (imageIndent_ ? kImageIndentLabel : kLabelAfterBox));
    }
    BeginEdit(item, columnId, label);
}

void CTreeList::EndLabelEdit(CTreeItem* item, int listColumn, const std::optional<std::wstring>& text)
{
    // No text means that the edit was cancelled or changed nothing, whereas an empty text is a
    // real value and is stored.
    if (!text || item == nullptr || !IndexOf(item).isValid()) return;
    const int columnId = ColumnIdOfListColumn(listColumn);
    if (columnId < 0) return;
    if (RefuseUnstorableText({*text})) {
        ShowThreadRefusal(this);
        return;
    }
    source_->SetCellText(*item, columnId, *text);
    RedrawItem(item);
}

void CTreeList::SetCellInt(CTreeItem*, int value)
{
    // The check-box columns store into the cell shown as current.
    CTreeItem* current = CurrentItem();
    if (current == nullptr || currentColumnId_ < 0) return;
    source_->SetCellText(*current, currentColumnId_, vx::Format(L"%d", value));
    RedrawItem(current);
}
