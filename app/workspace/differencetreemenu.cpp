#include "app/workspace/differencetree.h"

#include "shell/menus.h"
#include "shell/ownercontextmenu.h"

#include <QContextMenuEvent>
#include <QMenu>

// Only the "Comparison Results" root has a menu; any other node is selected
// all the same.
std::unique_ptr<QMenu> CVXBXRDifferenceTree::ContextMenuAt(QPoint point)
{
    QTreeWidgetItem* node = itemAt(point);
    if (node == nullptr) return nullptr;
    setCurrentItem(node);
    if (node->data(0, kImageRole).toInt() != DiffTree::kImageLibrary) return nullptr;
    return BuildOwnerContextMenu(menuOwner_, kComparisonTreeMenu, this);
}

// Taken here, so the window's own menu never shows over the tree. The menu
// key shows the menu of the current node.
void CVXBXRDifferenceTree::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    QPoint point = event->pos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        if (currentItem() == nullptr) return;
        point = visualItemRect(currentItem()).center();
    }
    if (const std::unique_ptr<QMenu> menu = ContextMenuAt(point)) menu->exec(viewport()->mapToGlobal(point));
}
