#include "app/workspace/comparison/differencetree.h"

#include "app/workspace/treecontextmenu.h"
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

void CVXBXRDifferenceTree::contextMenuEvent(QContextMenuEvent* event)
{
    ShowTreeContextMenu(*this, *event, [this](QPoint point) { return ContextMenuAt(point); });
}
