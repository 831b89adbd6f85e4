#include "forms/treelist.h"

void CTreeList::Copy()
{
    CTreeItem* item = CurrentItem();
    if (item == nullptr || currentListColumn_ < 0) return;
    clipboard_.CopyText(source_->CellText(*item, currentColumnId_));
}

void CTreeList::Cut()
{
    CTreeItem* item = CurrentItem();
    if (item == nullptr || currentListColumn_ < 0) return;
    clipboard_.CopyText(source_->CellText(*item, currentColumnId_));
    source_->SetCellText(*item, currentColumnId_, std::wstring());
    RedrawItem(item);
}

// Text goes into the current cell, its first line only; without text the
// clipboard's rows, if any, are pasted into the list as a copy.
void CTreeList::Paste()
{
    const std::wstring text = clipboard_.PasteText();
    if (text.empty()) {
        clipboard_.Paste();
        return;
    }
    CTreeItem* item = CurrentItem();
    if (item == nullptr || currentListColumn_ < 0) return;
    source_->SetCellText(*item, currentColumnId_, text);
    RedrawItem(item);
}

bool CTreeList::CanCopy() const
{
    return CurrentItem() != nullptr && active_ && clipboard_.CanCopy();
}

// Text needs a current row of an active list to go to; rows may be pasted
// onto a row a drag has just marked, or anywhere while the clipboard holds
// something to paste.
bool CTreeList::CanPaste() const
{
    if (ClipboardHasText() && (CurrentItem() == nullptr || !active_)) return false;
    if (dropRowItem_ != nullptr) return true;
    return clipboard_.CanPaste();
}

bool CTreeList::ClipboardHasText() const
{
    return clipboard_.CanPasteText();
}
