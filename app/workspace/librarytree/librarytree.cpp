/*
 * Shows libraries, kind folders and items as a tree whose nodes refer to the store by handle, not
 * by pointer. MakeNode gives each node an id and files it in nodes_ by that id and by item id, so
 * an item with several nodes is found without walking the tree. Handles are resolved through
 * store_ at each use, and with no store the item and library queries answer empty. DeleteNode and
 * ClearNodes keep nodes_ and the marked and highlighted ids in step with the widget.
 */
#include "app/workspace/librarytree/librarytree.h"

#include "shell/itemoperations.h"
#include "app/workspace/librarytree/librarytreenode.h"
#include "shell/itemhandlelookup.h"
#include "app/workspace/librarytree/librarytreerules.h"
#include "classstore/csbase.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omvxclasslibrary.h"
#include "shell/librarydocument.h"
#include "shell/qstringwide.h"

#include <QHeaderView>

#include <algorithm>
#include <utility>

namespace librarytree {

// The child indexes from the top down to the node: the order of these paths
// is the order of a walk that visits a node before its children.
std::vector<int> PathFromTop(const QTreeWidgetItem* node)
{
    // Built from the node upwards and then reversed: the second child of the third top-level node
    // gives 1, 2 and ends as {2, 1}.
    std::vector<int> path;
    for (; node != nullptr; node = node->parent()) {
        const QTreeWidgetItem* parent = node->parent();
        path.push_back(parent != nullptr ? parent->indexOfChild(const_cast<QTreeWidgetItem*>(node))
                                         : node->treeWidget()->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(node)));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Takes in nodes expanded beneath a collapsed one too, as their state is also lost when the branch
// is taken out.
void CollectExpanded(QTreeWidgetItem& node, std::vector<QTreeWidgetItem*>& expanded)
{
    if (node.isExpanded()) expanded.push_back(&node);
    for (int i = 0; i < node.childCount(); ++i) CollectExpanded(*node.child(i), expanded);
}

// Where the child at from goes when its siblings are in order but for it: the
// place that a stable sort of them all would give it, behind the siblings of
// an equal text that stood before it and before those that stood after it.
int SortedPlaceAmongSiblings(const QTreeWidgetItem& parent, int from)
{
    const std::u16string_view text = AsTreeNode(parent.child(from))->Text();
    const int others = parent.childCount() - 1;
    // Reads the siblings as if the child were already out: with from 2, places 0, 1, 2 are
    // children 0, 1, 3.
    const auto other = [&parent, from](int at) { return AsTreeNode(parent.child(at < from ? at : at + 1))->Text(); };
    // Halving finds the first sibling not less than the text; the last loop then steps over equal
    // ones that stood before the child. With siblings a, b, b, c and a child now named b, the
    // halving gives 1; a child that stood last ends at 3, one that stood first ends at 1.
    int low = 0;
    int high = others;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (TreeTextLess(other(middle), text)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    while (low < others && low < from && !TreeTextLess(text, other(low))) ++low;
    return low;
}

} // namespace librarytree

CVXBXRTree::CVXBXRTree(ICommandTarget& menuOwner, QWidget* parent) : QTreeWidget(parent), menuOwner_(menuOwner)
{
    setHeaderHidden(true);
    setColumnCount(1);
    // Long names stay whole: the column is as wide as its widest name and
    // the tree scrolls sideways to it.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::SelectedClicked);
    setDragEnabled(true);
    setUniformRowHeights(true);
    setRootIsDecorated(true);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    InstallEditDelegate();
    dropManager_.Register(viewport(), this);
    clipboard_.SetSource(this);
}

// The nodes go before their texts, which the tree's members outlive.
CVXBXRTree::~CVXBXRTree()
{
    clear();
}

void CVXBXRTree::SetDocument(LibraryDocument* document)
{
    if (document == document_) return;
    // Without this the old document's end would later clear the nodes of the new one.
    disconnect(documentGone_);
    // A label edit still open ends as the nodes go, with no store to rename in.
    store_ = nullptr;
    ClearNodes();
    document_ = document;
    if (document != nullptr) {
        documentGone_ = connect(document, &QObject::destroyed, this, [this] {
            store_ = nullptr;
            ClearNodes();
        });
    }
}

LibraryTreeNode* CVXBXRTree::MakeNode(std::int32_t kind, const ItemHandle& data, const QString& text)
{
    // The units are copied into texts_ first, so the node's text does not depend on the caller's
    // QString.
    return MakeNode(kind, data, texts_.Copy(NodeTextUnits(text)));
}

LibraryTreeNode* CVXBXRTree::MakeNode(std::int32_t kind, const ItemHandle& data, std::u16string_view ownText)
{
    auto* node = new LibraryTreeNode(kind, data, nextNodeId_++, texts_, ownText);
    // A folder's handle leads to its library, so folders are filed under 0: looking up a library's
    // id then gives the library's nodes without their folders.
    nodes_.Add(node->Id(), node, IsTreeFolderKind(kind) ? 0 : data.itemId);
    return node;
}

// Must run before the node is deleted, since Qt destroys the descendants with it and they too have
// to leave nodes_. A marked or highlighted id among them falls back to 0.
void CVXBXRTree::Forget(QTreeWidgetItem& node)
{
    for (int child = 0; child < node.childCount(); ++child) Forget(*node.child(child));
    LibraryTreeNode* treeNode = AsTreeNode(&node);
    if (treeNode == nullptr) return;
    nodes_.Remove(treeNode->Id());
    if (treeNode->Id() == markedId_) markedId_ = 0;
    if (treeNode->Id() == highlightId_) highlightId_ = 0;
}

void CVXBXRTree::DeleteNode(LibraryTreeNode* node)
{
    if (node == nullptr) return;
    Forget(*node);
    delete node;
}

void CVXBXRTree::ClearNodes()
{
    // The nodes go before the texts they show. nextNodeId_ is not set back, so an id kept from
    // before the clearing does not come to name a new node.
    clear();
    nodes_.Clear(nextNodeId_);
    texts_.Reset();
    markedId_ = 0;
    highlightId_ = 0;
}

LibraryTreeNode* CVXBXRTree::NodeById(std::uint64_t nodeId) const { return nodes_.Find(nodeId); }

// The index goes by item id alone, so the whole handle is compared afterwards. The ids are a copy,
// which lets callers delete nodes while walking them.
std::vector<std::uint64_t> CVXBXRTree::NodeIdsOf(const ItemHandle& item)
{
    std::vector<std::uint64_t> ids;
    if (item.IsNull()) return ids;
    for (const std::uint64_t id : nodes_.IdsOfItem(item.itemId)) {
        if (nodes_.Find(id)->Data() == item) ids.push_back(id);
    }
    return ids;
}

ItemPtr CVXBXRTree::NodeItem(const LibraryTreeNode& node) const
{
    if (store_ == nullptr) return {};
    const LiveItem live = store_->Resolve(node.Data());
    // A folder stands for no item of its own and answers with its library, as a library node does.
    if (node.Kind() == ItemLibrary || IsTreeFolderKind(node.Kind())) {
        return live.library != nullptr ? ItemPtr(live.library) : ItemPtr();
    }
    return ItemPtrOf(node.Kind(), live.item);
}

ItemHandle CVXBXRTree::HandleOfItem(const ItemPtr& item) const
{
    return store_ != nullptr ? WorkspaceHandleOf(*store_, item) : ItemHandle{};
}

LibraryTreeNode* CVXBXRTree::SelectedNode() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : AsTreeNode(selected.front());
}

LibraryTreeNode* CVXBXRTree::TopNode() const
{
    return AsTreeNode(topLevelItem(0));
}

// Looks at the node itself, then its direct children, then upwards to the top; deeper descendants
// and siblings are not tried. A folder kind is thus found above an item's node and below a
// library's.
LibraryTreeNode* CVXBXRTree::FindNodeOfKind(LibraryTreeNode* node, std::int32_t kind) const
{
    if (node == nullptr) return nullptr;
    if (node->Kind() == kind) return node;
    for (int child = 0; child < node->childCount(); ++child) {
        LibraryTreeNode* childNode = AsTreeNode(node->child(child));
        if (childNode != nullptr && childNode->Kind() == kind) return childNode;
    }
    for (QTreeWidgetItem* above = node->parent(); above != nullptr; above = above->parent()) {
        LibraryTreeNode* aboveNode = AsTreeNode(above);
        if (aboveNode != nullptr && aboveNode->Kind() == kind) return aboveNode;
    }
    return nullptr;
}

std::uint64_t CVXBXRTree::FindNodeOfKind(std::uint64_t nodeId, std::int32_t kind) const
{
    const LibraryTreeNode* found = FindNodeOfKind(NodeById(nodeId), kind);
    return found != nullptr ? found->Id() : 0;
}

COMVXClassLibrary* CVXBXRTree::NodeLibrary(const QTreeWidgetItem* node) const
{
    if (node == nullptr || store_ == nullptr) return nullptr;
    for (const QTreeWidgetItem* at = node; at != nullptr; at = at->parent()) {
        const LibraryTreeNode* atNode = AsTreeNode(at);
        if (atNode == nullptr || atNode->Kind() != ItemLibrary) continue;
        // The nearest library node decides: when its handle no longer resolves, the walk stops and
        // the root library answers instead of one further up.
        if (COMVXClassLibrary* library = store_->Resolve(atNode->Data()).library) return library;
        break;
    }
    return store_->GetLibraries().empty() ? nullptr : store_->GetRootLibrary();
}

COMVXClassLibrary* CVXBXRTree::GetNodeLibrary(std::uint64_t nodeId) const
{
    return NodeLibrary(NodeById(nodeId));
}

bool CVXBXRTree::IsNodeLibraryReadOnly(const QTreeWidgetItem* node) const
{
    const COMVXClassLibrary* library = NodeLibrary(node);
    return library == nullptr || IsLibraryReadOnly(library);
}

void CVXBXRTree::RemoveItemNodes(const ItemHandle& item)
{
    // Goes by id and not by pointer: a deleted node takes its descendants along, and one of them
    // could be next in the list.
    for (const std::uint64_t id : NodeIdsOf(item)) DeleteNode(NodeById(id));
}

void CVXBXRTree::RemoveItemNodeUnder(const ItemHandle& item, const ItemHandle& library)
{
    if (store_ == nullptr) return;
    for (const std::uint64_t id : NodeIdsOf(item)) {
        LibraryTreeNode* node = NodeById(id);
        const COMVXClassLibrary* nodeLibrary = NodeLibrary(node);
        // An item can have nodes in several libraries; only those whose nearest library is the
        // given one go.
        if (nodeLibrary != nullptr && store_->HandleOf(*nodeLibrary) == library) DeleteNode(node);
    }
}

bool CVXBXRTree::SelectItemNode(const ItemHandle& item)
{
    LibraryTreeNode* first = nullptr;
    std::vector<int> firstPath;
    for (const std::uint64_t id : NodeIdsOf(item)) {
        LibraryTreeNode* node = NodeById(id);
        std::vector<int> path = librarytree::PathFromTop(node);
        // The index's order need not be the tree's, so paths decide: {0, 2} comes before {0, 2,
        // 1}, and that before {0, 3}.
        if (first == nullptr || path < firstPath) {
            first = node;
            firstPath = std::move(path);
        }
    }
    if (first == nullptr) return false;
    SelectNode(first);
    return true;
}

bool CVXBXRTree::UpdateItemText(const ItemHandle& item)
{
    const std::vector<std::uint64_t> ids = NodeIdsOf(item);
    for (const std::uint64_t id : ids) {
        LibraryTreeNode* node = NodeById(id);
        if (node != nullptr && ShowCurrentName(*node)) SortSiblingsOf(node);
    }
    // True when the item has a node, even if no text changed.
    return !ids.empty();
}

bool CVXBXRTree::ShowCurrentName(LibraryTreeNode& node)
{
    if (store_ == nullptr) return false;
    const LiveItem live = store_->Resolve(node.Data());
    if (!live) return false;
    const QString text = live.library != nullptr ? ToQString(live.library->Name.view()) : ItemText(*live.item);
    if (text == node.text(0)) return false;
    node.setText(0, text);
    return true;
}

QString CVXBXRTree::ItemText(const CCSBase& item)
{
    return ToQString(item.GetName() != nullptr ? std::wstring_view(item.GetName()) : std::wstring_view());
}

// The nodes of a folder's items are kept in order, so a renamed item's node
// alone moves: sorting thousands of siblings again cost a rename far more
// than the rename itself. What the view kept of the node (current, selected,
// expanded, and so for its descendants) goes with it. Libraries and folders
// stand in the order of the includes and of the folder kinds until one of
// them is renamed, which sorts them all.
void CVXBXRTree::SortSiblingsOf(QTreeWidgetItem* node)
{
    QTreeWidgetItem* parent = node->parent();
    if (parent == nullptr) return;
    const LibraryTreeNode* shown = AsTreeNode(node);
    if (shown == nullptr || shown->Kind() == ItemLibrary || IsTreeFolderKind(shown->Kind())) {
        parent->sortChildren(0, Qt::AscendingOrder);
        return;
    }
    const int from = parent->indexOfChild(node);
    // The place is counted without the node itself, so it is right for insertChild once takeChild
    // has run.
    const int to = librarytree::SortedPlaceAmongSiblings(*parent, from);
    if (to == from) return;
    // The view forgets these states at takeChild, so they are read now and set again only once the
    // node is back in the tree.
    const bool current = currentItem() == node;
    const bool selected = node->isSelected();
    std::vector<QTreeWidgetItem*> expanded;
    librarytree::CollectExpanded(*node, expanded);
    parent->takeChild(from);
    parent->insertChild(to, node);
    for (QTreeWidgetItem* item : expanded) item->setExpanded(true);
    if (current) setCurrentItem(node);
    // Last, because setCurrentItem also selects under single selection; a node that was current
    // but not selected is deselected again here.
    node->setSelected(selected);
}

std::int32_t CVXBXRTree::SelectedKind() const
{
    const LibraryTreeNode* node = SelectedNode();
    return node != nullptr ? node->Kind() : 0;
}

ItemPtr CVXBXRTree::SelectedItem() const
{
    const LibraryTreeNode* node = SelectedNode();
    return node != nullptr ? NodeItem(*node) : ItemPtr();
}

COMVXClassLibrary* CVXBXRTree::SelectedLibrary() const
{
    return NodeLibrary(SelectedNode());
}

std::optional<COMVXClassLibrary*> CVXBXRTree::ParentNodeLibrary() const
{
    const LibraryTreeNode* node = SelectedNode();
    // An empty optional means there is no library node with a parent to ask; a null inside it
    // means a parent for which no library was found.
    if (node == nullptr || node->Kind() != ItemLibrary || node->parent() == nullptr) return std::nullopt;
    return NodeLibrary(node->parent());
}

std::uint64_t CVXBXRTree::SelectedNodeId() const
{
    const LibraryTreeNode* node = SelectedNode();
    return node != nullptr ? node->Id() : 0;
}

void CVXBXRTree::SelectNodeId(std::uint64_t nodeId)
{
    if (LibraryTreeNode* node = NodeById(nodeId)) SelectNode(node);
}

void CVXBXRTree::SelectNode(QTreeWidgetItem* node)
{
    setCurrentItem(node);
    // Scrolling also expands collapsed ancestors, so the node comes into sight.
    scrollToItem(node);
}

void CVXBXRTree::StartRename()
{
    if (LibraryTreeNode* node = SelectedNode()) editItem(node, 0);
}
