/*
 * Carries a library tree node from being marked, by copy, cut or the start of a drag, to being
 * duplicated or moved in a target library. The mark and the drop highlight are held as node ids,
 * with 0 for none, so a node deleted in between is looked up again rather than followed by a stale
 * pointer. WriteDragData packs the marked node into a payload, CanDrop tests a payload and sets
 * the highlight, and DropData takes the highlight, or else the selection, as its target. PasteData
 * goes the same way as a drop.
 */
#include "app/workspace/librarytree/librarytree.h"

#include "app/workspace/librarytree/librarytreemove.h"
#include "app/workspace/librarytree/librarytreenode.h"
#include "classstore/csbase.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omvxclasslibrary.h"

#include <QPixmap>

namespace librarytreetransfer {

// The node before this one under the same parent; null for the first.
QTreeWidgetItem* PreviousSibling(QTreeWidgetItem& node)
{
    QTreeWidgetItem* parent = node.parent();
    // A top-level node has no parent item, so the tree itself gives its index and its siblings.
    const int at = parent != nullptr ? parent->indexOfChild(&node) : node.treeWidget()->indexOfTopLevelItem(&node);
    if (at <= 0) return nullptr;
    return parent != nullptr ? parent->child(at - 1) : node.treeWidget()->topLevelItem(at - 1);
}

// The point lies on the node's expand button, left of its text and icon.
bool OnExpandButton(const QTreeWidget& tree, const QTreeWidgetItem& node, QPoint point)
{
    const QRect rect = tree.visualItemRect(&node);
    // With the row's left edge at 40 and an indentation of 20, x from 20 to 39 counts as the
    // button.
    return node.childCount() > 0 && point.x() < rect.left() && point.x() >= rect.left() - tree.indentation();
}

// What a drag of a node offers the drop target: a move-only node offers no
// copy, so Ctrl held over the target refuses the drop instead of moving.
Qt::DropActions OfferedActions(TreeDragEffects effects)
{
    switch (effects) {
    case TreeDragEffects::MoveOnly: return Qt::MoveAction;
    case TreeDragEffects::CopyOnly: return Qt::CopyAction;
    case TreeDragEffects::CopyOrMove: return Qt::CopyAction | Qt::MoveAction;
    case TreeDragEffects::None: break;
    }
    return {};
}

} // namespace librarytreetransfer

void CVXBXRTree::Mark(LibraryTreeNode* node, bool cut)
{
    // The old mark goes first, so its dimming does not stay behind when another node takes the
    // mark.
    ClearMark();
    if (node == nullptr) return;
    markedId_ = node->Id();
    node->SetCut(cut);
}

void CVXBXRTree::ClearMark()
{
    if (LibraryTreeNode* marked = NodeById(markedId_)) marked->SetCut(false);
    markedId_ = 0;
}

bool CVXBXRTree::IsMarkCut() const
{
    const LibraryTreeNode* marked = NodeById(markedId_);
    return marked != nullptr && marked->IsCut();
}

void CVXBXRTree::OnCopy()
{
    Mark(SelectedNode(), false);
    clipboard_.Copy();
}

void CVXBXRTree::OnCut()
{
    Mark(SelectedNode(), true);
    clipboard_.Copy();
}

void CVXBXRTree::OnPaste()
{
    // A highlight left over would win over the selected node when DropData picks its target.
    SetDropHighlight(nullptr);
    clipboard_.Paste();
}

bool CVXBXRTree::CanCopy() const
{
    const LibraryTreeNode* selected = SelectedNode();
    return CanCopyTreeNode(selected != nullptr ? std::optional(selected->Kind()) : std::nullopt);
}

bool CVXBXRTree::CanCut() const
{
    const LibraryTreeNode* selected = SelectedNode();
    if (selected == nullptr) return false;
    return CanCutTreeNode(selected->Kind(), IsNodeLibraryReadOnly(selected));
}

bool CVXBXRTree::CanPaste() const
{
    const LibraryTreeNode* marked = NodeById(markedId_);
    const LibraryTreeNode* selected = SelectedNode();
    if (marked == nullptr || selected == nullptr) return false;
    return CanPasteTreeNode(marked->Kind(), selected->Kind(), IsNodeLibraryReadOnly(selected));
}

std::optional<TransferPayload> CVXBXRTree::WriteDragData()
{
    const LibraryTreeNode* marked = NodeById(markedId_);
    if (marked == nullptr) return std::nullopt;
    return TreeNodeTransfer{marked->Kind(), marked->Data(), marked->Id()};
}

TreeDragEffects CVXBXRTree::MarkForDrag(std::uint64_t nodeId)
{
    LibraryTreeNode* node = NodeById(nodeId);
    // Marks as not cut even if an earlier cut is pending, since a cut mark would turn a copy drop
    // into a move.
    Mark(node, false);
    const TreeDragEffects effects =
        node != nullptr ? TreeDragEffectsFor(node->Kind(), IsNodeLibraryReadOnly(node)) : TreeDragEffects::None;
    if (effects == TreeDragEffects::None) ClearMark();
    return effects;
}

void CVXBXRTree::startDrag(Qt::DropActions)
{
    LibraryTreeNode* node = AsTreeNode(currentItem());
    // Id 0 stands for no current node. The actions Qt passes in are ignored; the node's kind and
    // library decide what is offered.
    const TreeDragEffects effects = MarkForDrag(node != nullptr ? node->Id() : 0);
    if (effects == TreeDragEffects::None) return;
    dropManager_.SetDragImage(viewport()->grab(visualItemRect(node)));
    dropManager_.BeginDrag(librarytreetransfer::OfferedActions(effects));
}

void CVXBXRTree::SetDropHighlight(LibraryTreeNode* node)
{
    // Looks the old node up by its id, as it may be gone by now; the empty value restores the
    // normal background.
    if (LibraryTreeNode* old = NodeById(highlightId_)) old->setData(0, Qt::BackgroundRole, QVariant());
    highlightId_ = 0;
    if (node == nullptr) return;
    highlightId_ = node->Id();
    node->setBackground(0, palette().brush(QPalette::Inactive, QPalette::Highlight));
    scrollToItem(node);
}

LibraryTreeNode* CVXBXRTree::DropCandidate(QPoint point)
{
    QTreeWidgetItem* under = itemAt(point);
    if (under == nullptr) return nullptr;
    if (librarytreetransfer::OnExpandButton(*this, *under, point)) expandItem(under);
    if (point.y() != 0) return AsTreeNode(under);
    // Held at the top edge: the drop goes one node up, which scrolls the tree.
    QTreeWidgetItem* previous = librarytreetransfer::PreviousSibling(*under);
    // A first child gives way to its parent, and the first top-level node stays the candidate
    // itself.
    if (previous == nullptr) previous = under->parent();
    return AsTreeNode(previous != nullptr ? previous : under);
}

bool CVXBXRTree::CanDrop(QPoint point, const TransferPayload& payload)
{
    LibraryTreeNode* candidate = DropCandidate(point);
    const auto* transfer = std::get_if<TreeNodeTransfer>(&payload);
    // The order of the tests keeps candidate, transfer and store_ from being used while null.
    const bool accept = candidate != nullptr && transfer != nullptr && store_ != nullptr &&
                        store_->Resolve(transfer->item) && !IsNodeLibraryReadOnly(candidate) &&
                        TreeNodeAccepts(candidate->Kind(), transfer->nodeKind);
    // The highlight is more than display: DropData takes its target from it, so a refused point
    // must not leave an earlier candidate set.
    SetDropHighlight(accept ? candidate : nullptr);
    return accept;
}

void CVXBXRTree::DragLeave()
{
    SetDropHighlight(nullptr);
    if (LibraryTreeNode* marked = NodeById(markedId_)) setCurrentItem(marked);
    dropManager_.SetDragImage(QPixmap());
}

void CVXBXRTree::PasteData(const TransferPayload& payload, Qt::DropAction effect)
{
    DropData(QPoint(), payload, effect);
}

void CVXBXRTree::DropData(QPoint, const TransferPayload& payload, Qt::DropAction effect)
{
    // Read before the next line clears the highlight. The point plays no part, which lets
    // PasteData pass an empty one.
    LibraryTreeNode* target = NodeById(highlightId_ != 0 ? highlightId_ : SelectedNodeId());
    SetDropHighlight(nullptr);
    if (const auto* transfer = std::get_if<TreeNodeTransfer>(&payload)) {
        DropNode(*transfer, target, effect == Qt::MoveAction);
    }
    // Comes after DropNode, which still asks IsMarkCut. It also runs when the drop did nothing, so
    // CanPaste is false until a node is marked again.
    ClearMark();
}

void CVXBXRTree::DropNode(const TreeNodeTransfer& transfer, LibraryTreeNode* target, bool moveEffect)
{
    LibraryTreeNode* source = NodeById(transfer.nodeId);
    if (source == nullptr || target == nullptr || store_ == nullptr) return;
    // The id names one node for good; the payload must still describe it.
    if (source->Data() != transfer.item || source->Kind() != transfer.nodeKind || !store_->Resolve(transfer.item)) {
        return;
    }
    if (IsNodeLibraryReadOnly(target) || !TreeNodeAccepts(target->Kind(), source->Kind())) return;
    switch (TreeDropActionFor(source->Kind(), moveEffect, IsMarkCut())) {
    case TreeDropAction::Duplicate: {
        const ItemPtr item = NodeItem(*source);
        // duplicate_ receives only the kind and the item, so the selection is what points to the
        // target here.
        SelectNode(target);
        if (duplicate_) duplicate_(source->Kind(), item);
        break;
    }
    case TreeDropAction::Move: MoveNode(*source, *target); break;
    case TreeDropAction::Nothing: break;
    }
}

void CVXBXRTree::MoveNode(LibraryTreeNode& source, LibraryTreeNode& target)
{
    COMVXClassLibrary* from = NodeLibrary(&source);
    COMVXClassLibrary* to = NodeLibrary(&target);
    // A read-only library keeps its definitions: taking one out could never
    // be saved, and the item would then be defined twice.
    if (from == nullptr || to == nullptr || from == to || IsLibraryReadOnly(from)) return;
    LibraryTreeNode* folder = FindNodeOfKind(&target, TreeFolderKindOf(source.Kind()));
    CCSBase* item = store_->Resolve(source.Data()).item;
    // The move comes last in the condition: without a folder for the new node or an item to move,
    // the store stays untouched.
    if (folder == nullptr || item == nullptr || !MoveItemToLibrary(*store_, source.Kind(), *item, *from, *to)) return;
    // The new node takes its kind and handle from the source, so the source is deleted only
    // afterwards and must not be used from then on.
    LibraryTreeNode* moved = MakeNode(source.Kind(), source.Data(), ItemText(*item));
    InsertSorted(folder, moved);
    DeleteNode(&source);
    SelectNode(moved);
}
