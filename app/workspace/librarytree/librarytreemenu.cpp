/*
 * Turns mouse input on the library tree into actions on one node: a context menu request selects
 * the node under the pointer and yields a menu chosen by its kind, and a double click hands the
 * selected node's item to the open_ callback.
 */
#include "app/workspace/librarytree/librarytree.h"

#include "app/workspace/librarytree/librarytreenode.h"
#include "app/workspace/treecontextmenu.h"
#include "app/workspace/workspacemenus.h"
#include "classstore/vxclassstore.h"
#include "shell/ownercontextmenu.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

std::unique_ptr<QMenu> CVXBXRTree::ContextMenuAt(QPoint point)
{
    LibraryTreeNode* node = AsTreeNode(itemAt(point));
    if (node == nullptr) return nullptr;
    // Selecting comes before the menu is built, so the selection already names the clicked node
    // when a command is chosen.
    SelectNode(node);
    const COMVXClassLibrary* library = NodeLibrary(node);
    const bool rootLibrary = library != nullptr && store_ != nullptr && library == store_->GetRootLibrary();
    const std::span<const MenuEntry> entries = WorkspaceMenuForKind(node->Kind(), rootLibrary);
    if (entries.empty()) return nullptr;
    return BuildOwnerContextMenu(menuOwner_, entries, this);
}

void CVXBXRTree::contextMenuEvent(QContextMenuEvent* event)
{
    ShowTreeContextMenu(*this, *event, [this](QPoint point) { return ContextMenuAt(point); });
}

void CVXBXRTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    const LibraryTreeNode* node = SelectedNode();
    if (node == nullptr || !open_) return;
    const ItemPtr item = NodeItem(*node);
    // A node that yields no item opens nothing.
    if (!std::holds_alternative<std::monostate>(item)) open_(TreeOpenKindOf(node->Kind()), item);
}
