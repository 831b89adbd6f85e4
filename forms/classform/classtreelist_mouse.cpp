/*
 * Toggles a row's selection on Ctrl+click, where the press sets ctrlClick_ and the release does
 * the work, even if Ctrl is let go in between.
 */
#include "forms/classform/classtreelist.h"

#include <QMouseEvent>

// Ctrl+click adds a row to the selection or takes it out, keeping the
// others; a plain click selects only the row clicked.
void CClassTreeList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
        ctrlClick_ = true;
        setFocus();
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) selectionModel()->clearSelection();
    CTreeList::mousePressEvent(event);
}

void CClassTreeList::mouseReleaseEvent(QMouseEvent* event)
{
    if (!ctrlClick_) {
        CTreeList::mouseReleaseEvent(event);
        return;
    }
    ctrlClick_ = false;
    event->accept();
    // The row under the pointer at release counts, not the one pressed.
    CTreeItem* clicked = ItemAt(indexAt(event->position().toPoint()));
    if (clicked == nullptr) return;
    const QModelIndex clickedIndex = IndexOf(clicked);
    if (selectionModel()->isSelected(clickedIndex)) {
        selectionModel()->select(clickedIndex, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        return;
    }
    // Copied before SelectTreeItem changes the selection, then added back so the earlier rows stay
    // selected.
    const QItemSelection kept = selectionModel()->selection();
    SelectTreeItem(clicked);
    selectionModel()->select(kept, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}
