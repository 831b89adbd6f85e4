#include "app/workspace/inheritance/inheritanceview.h"

#include "app/workspace/inheritance/inheritancenodeitem.h"
#include "shell/menus.h"
#include "shell/ownercontextmenu.h"

#include <QMenu>
#include <QMouseEvent>

std::unique_ptr<QMenu> CVXBXRInheritanceView::ContextMenuAt(QPoint point)
{
    if (const InheritanceNodeItem* node = AsNodeItem(itemAt(point))) scene_->SelectKey(node->Key());
    return BuildOwnerContextMenu(menuOwner_, kInheritanceViewMenu, this);
}

void CVXBXRInheritanceView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QGraphicsView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    model_.DoubleClick();
    Redraw();
}

// The right button never reaches the scene, which would empty the selection
// on a press beside the nodes: only its release acts, selecting the node
// under it when there is one.
void CVXBXRInheritanceView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void CVXBXRInheritanceView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const QPoint point = event->position().toPoint();
    if (const std::unique_ptr<QMenu> menu = ContextMenuAt(point)) menu->exec(viewport()->mapToGlobal(point));
}
