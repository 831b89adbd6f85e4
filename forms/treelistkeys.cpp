/*
 * Turns key presses into moves of the current cell, edits, and expanding or collapsing of the
 * current item. Row moves follow the rows the view shows, column moves the list's shown columns. A
 * handled key is accepted even when nothing could move, so it goes no further.
 */
#include "forms/treelist.h"

#include "forms/treelistmodel.h"

#include <QKeyEvent>

bool CTreeList::MoveCurrentRow(int step)
{
    const QModelIndex now = IndexOf(CurrentItem());
    QModelIndex next;
    // Without a current row, a step down enters at the first row and a step up does nothing.
    if (now.isValid()) {
        next = step < 0 ? indexAbove(now) : indexBelow(now);
    } else if (step > 0) {
        next = model()->index(0, 0);
    }
    CTreeItem* item = ItemAt(next);
    if (item == nullptr) return false;
    // A step down turns a column of -1 into 0; a step up hands it on unchanged.
    SetCurrentCell(item, step < 0 ? currentListColumn_ : std::max(currentListColumn_, 0));
    MarkRow(*item);
    ScrollRowIntoView(IndexOf(item));
    return true;
}

void CTreeList::MoveCurrentColumn(int listColumn)
{
    currentListColumn_ = listColumn;
    currentColumnId_ = ColumnIdOfListColumn(listColumn);
    RedrawItem(CurrentItem());
    EnsureColumnVisible(listColumn, false);
}

void CTreeList::keyPressEvent(QKeyEvent* event)
{
    const bool keypad = event->modifiers().testFlag(Qt::KeypadModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        EditCurrentCell();
        break;
    case Qt::Key_Left:
        if (currentListColumn_ > 0) MoveCurrentColumn(currentListColumn_ - 1);
        break;
    case Qt::Key_Right:
        // The filler of fixed-column scrolling is no cell to stand on.
        if (currentListColumn_ < ShownColumnCount() - 1) {
            // Taken before MoveCurrentRow, which may change the current column: from -1 the target
            // stays 0.
            const int next = currentListColumn_ + 1;
            if (CurrentItem() == nullptr && !MoveCurrentRow(+1)) break;
            MoveCurrentColumn(next);
            if (fixedColumn_) SyncFixedColumn();
        }
        break;
    case Qt::Key_Up:
        MoveCurrentRow(-1);
        break;
    case Qt::Key_Down:
        MoveCurrentRow(+1);
        break;
    case Qt::Key_Plus:
        if (!keypad) return event->ignore();
        Expand(CurrentItem(), true);
        break;
    case Qt::Key_Minus:
        if (!keypad) return event->ignore();
        Collapse(CurrentItem());
        break;
    default:
        // No default key of the view acts: the frame may use the rest.
        event->ignore();
        return;
    }
    event->accept();
}
