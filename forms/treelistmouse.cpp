/*
 * Turns mouse input into list actions: presses toggle a row's box or open its context menu, double
 * clicks edit, the wheel scrolls. Both click handlers call HitTestCell first, because the later
 * steps work on the current item and cell.
 */
#include "forms/treelist.h"

#include "forms/treelistgeometry.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

void CTreeList::ToggleBoxAt(int x)
{
    CTreeItem* item = CurrentItem();
    if (item == nullptr || currentListColumn_ != 0) return;
    const int offset = x - header()->sectionViewportPosition(0);
    const int boxStart = item->depth * kTreeIndent;
    // The box spans one indent step at the item's depth, edges excluded: at depth 2, offsets
    // strictly between two and three indents.
    if (offset <= boxStart || offset >= boxStart + kTreeIndent) return;
    if (item->expanded) {
        Collapse(item);
    } else {
        Expand(item, true);
    }
}

void CTreeList::mousePressEvent(QMouseEvent* event)
{
    ClearHighlight();
    const QPoint point = event->position().toPoint();
    HitTestCell(point);
    if (event->button() == Qt::LeftButton) ToggleBoxAt(point.x());
    QTreeView::mousePressEvent(event);
    if (event->button() == Qt::RightButton) OnItemContextMenu(CurrentItem());
}

void CTreeList::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    // The cell under the pointer, also when no press came first.
    HitTestCell(event->position().toPoint());
    EditCurrentCell();
}

void CTreeList::wheelEvent(QWheelEvent* event)
{
    event->accept();
    QScrollBar* bar = verticalScrollBar();
    if (bar->maximum() <= bar->minimum()) return;
    wheelRemainder_ += event->angleDelta().y();
    const int lines = wheelRemainder_ / 120;
    // Keeps what is short of a line for the next event: three deltas of 50 scroll 0, 0, then 1
    // line, leaving 30.
    wheelRemainder_ -= lines * 120;
    if (lines != 0) bar->setValue(bar->value() - lines);
}
