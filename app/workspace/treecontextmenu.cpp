/*
 * Places a tree's context menu, built by the caller for a viewport point, and runs it until it
 * closes.
 */
#include "app/workspace/treecontextmenu.h"

#include <QContextMenuEvent>
#include <QTreeWidget>

void ShowTreeContextMenu(QTreeWidget& tree, QContextMenuEvent& event,
                         const std::function<std::unique_ptr<QMenu>(QPoint)>& menuAt)
{
    event.accept();
    QPoint point = event.pos();
    if (event.reason() == QContextMenuEvent::Keyboard) {
        if (tree.currentItem() == nullptr) return;
        // Viewport coordinates again, as event.pos() gives for the mouse.
        point = tree.visualItemRect(tree.currentItem()).center();
    }
    if (const std::unique_ptr<QMenu> menu = menuAt(point)) menu->exec(tree.viewport()->mapToGlobal(point));
}
