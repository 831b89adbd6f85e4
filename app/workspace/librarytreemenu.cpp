/*
 * Answers right clicks, the menu key and double clicks on the tree. Both menu routes end in
 * ContextMenuAt, which turns a viewport point into a node, selects it and builds the menu for its
 * kind. A double click hands the selected node's item to the open handler, with the kind that
 * handler opens it as.
 */
#include "app/workspace/librarytree.h"

#include "app/workspace/librarytreenode.h"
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
    // Selected before the menu is built, so the node under the pointer is the selected one by the
    // time a command runs, and also when its kind has no menu.
    SelectNode(node);
    const COMVXClassLibrary* library = NodeLibrary(node);
    const bool rootLibrary = library != nullptr && store_ != nullptr && library == store_->GetRootLibrary();
    const std::span<const MenuEntry> entries = WorkspaceMenuForKind(node->Kind(), rootLibrary);
    if (entries.empty()) return nullptr;
    return BuildOwnerContextMenu(menuOwner_, entries, this);
}

void CVXBXRTree::contextMenuEvent(QContextMenuEvent* event)
{
    // Taken here, so the window's own menu never shows over the tree. A mouse
    // event comes in viewport coordinates; the menu key shows the menu of
    // the current node.
    event->accept();
    QPoint point = event->pos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        if (currentItem() == nullptr) return;
        point = visualItemRect(currentItem()).center();
    }
    if (const std::unique_ptr<QMenu> menu = ContextMenuAt(point)) menu->exec(viewport()->mapToGlobal(point));
}

void CVXBXRTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    const LibraryTreeNode* node = SelectedNode();
    // Without a handler set, a double click does only what the base class did above.
    if (node == nullptr || !open_) return;
    const ItemPtr item = NodeItem(*node);
    if (!std::holds_alternative<std::monostate>(item)) open_(TreeOpenKindOf(node->Kind()), item);
}
