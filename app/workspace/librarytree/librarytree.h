#pragma once

#include "app/workspace/librarytree/librarytreerules.h"
#include "app/workspace/librarytree/treenodetexts.h"
#include "app/workspace/librarytree/treenodeindex.h"
#include "classstore/itemhandle.h"
#include "forms/clipboardmanager.h"
#include "forms/dragdrophandler.h"
#include "forms/dragdropmanager.h"
#include "shell/itemref.h"

#include <QMetaObject>
#include <QPointer>
#include <QTreeWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class CCSBase;
class COMVXClassLibrary;
template <class Item>
class DefinitionItems;
class CVXClassStore;
class ICommandTarget;
class LibraryDocument;
class LibraryTreeNode;
class QMenu;

// The tree of the pane's "Library" tab: the root library with the items each
// library defines in kind folders, and the included libraries nested below
// the library that includes them. Items are renamed in place here, moved and
// copied between libraries by drag and drop or cut, copy and paste, and
// opened; the context menus go to the pane. Nodes keep handles and ids, never
// item addresses, so nothing they name can dangle after a delete or a refill.
class CVXBXRTree final : public QTreeWidget, public CDragDropHandler {
public:
    // Opens the item as the kind given (a class as its attributes ...).
    using OpenHandler = std::function<void(std::int32_t kind, ItemPtr item)>;
    // Renames the item of a node (kind 0: the library's Name); a refusal
    // leaves the item as it was, and the node shows its name again after.
    using RenameHandler = std::function<void(std::int32_t kind, ItemPtr item, std::wstring_view name)>;
    // Copies the item into the library of the selected node.
    using DuplicateHandler = std::function<void(std::int32_t kind, ItemPtr item)>;

    // The context menus' commands go to the owner.
    explicit CVXBXRTree(ICommandTarget& menuOwner, QWidget* parent = nullptr);
    ~CVXBXRTree() override;
    CVXBXRTree(const CVXBXRTree&) = delete;
    CVXBXRTree& operator=(const CVXBXRTree&) = delete;

    void SetOpenHandler(OpenHandler handler) { open_ = std::move(handler); }
    void SetRenameHandler(RenameHandler handler) { rename_ = std::move(handler); }
    void SetDuplicateHandler(DuplicateHandler handler) { duplicate_ = std::move(handler); }

    // The document whose title names a library without a Name. Another
    // document, or its end, empties the tree.
    void SetDocument(LibraryDocument* document);
    // Empties the tree, forgets the marked node and shows the store's root
    // library, expanded; nothing more without a store.
    void Fill(CVXClassStore* store);

    // A node for an item just made, under its kind's folder of the selected
    // node's library (the top library when none is selected or its library is
    // read-only), selected and scrolled to; its id, 0 when nothing was added.
    std::uint64_t AddItemNode(std::int32_t kind, std::wstring_view name, ItemPtr item);
    // The node itself when it is of the kind, else its first child of the
    // kind, else its nearest ancestor of the kind; 0 for none.
    std::uint64_t FindNodeOfKind(std::uint64_t nodeId, std::int32_t kind) const;
    // The library a node belongs to: a library node's own, else that of the
    // nearest library node above it, else the root; null for no node.
    COMVXClassLibrary* GetNodeLibrary(std::uint64_t nodeId) const;
    // Every node of an item that left the store.
    void RemoveItemNodes(const ItemHandle& item);
    // The item's nodes under the library's nodes only: the item stays, but
    // that library no longer defines it.
    void RemoveItemNodeUnder(const ItemHandle& item, const ItemHandle& library);
    // Selects the item's first node from the top; false when it has none.
    bool SelectItemNode(const ItemHandle& item);
    // Every node of the item shows its current name again (a library its
    // Name), in its place among its siblings; false when it has none.
    bool UpdateItemText(const ItemHandle& item);

    // The selection: the node's kind (0 without one), its item (the library
    // for library and folder nodes) and its library (null without one).
    std::int32_t SelectedKind() const;
    ItemPtr SelectedItem() const;
    COMVXClassLibrary* SelectedLibrary() const;
    // For a selected library node below another library, that library.
    std::optional<COMVXClassLibrary*> ParentNodeLibrary() const;
    // The selected node's id, 0 without one; an id the tree no longer has
    // selects nothing.
    std::uint64_t SelectedNodeId() const;
    void SelectNodeId(std::uint64_t nodeId);
    // Starts the label edit of the selected node.
    void StartRename();

    // The node of an id, null for one the tree no longer has.
    LibraryTreeNode* NodeById(std::uint64_t nodeId) const;
    // The item a node shows (the library for library and folder nodes); none
    // when it left the store.
    ItemPtr NodeItem(const LibraryTreeNode& node) const;

    // Copy, cut and paste of the selected node, and their rules, which the
    // pane applies on every tab.
    void OnCopy();
    void OnCut();
    void OnPaste();
    bool CanCopy() const;
    bool CanCut() const;
    bool CanPaste() const;
    // The node last copied, cut or dragged (0: none), and whether it is cut.
    std::uint64_t MarkedNodeId() const { return markedId_; }
    bool IsMarkCut() const;
    // The marked node loses its cut mark and is forgotten.
    void ClearMark();
    // Marks the node for a drag and tells the effects it may carry; a node
    // that may not be dragged is not left marked.
    TreeDragEffects MarkForDrag(std::uint64_t nodeId);

    // The context menu of the node at the point (viewport coordinates), which
    // is selected first; null where there is no node or its kind has none.
    std::unique_ptr<QMenu> ContextMenuAt(QPoint point);

    // CDragDropHandler: drops and pastes of library tree nodes.
    std::optional<TransferPayload> WriteDragData() override;
    void DropData(QPoint point, const TransferPayload& payload, Qt::DropAction effect) override;
    bool CanDrop(QPoint point, const TransferPayload& payload) override;
    void DragLeave() override;
    void PasteData(const TransferPayload& payload, Qt::DropAction effect) override;
    // The node a drag over the tree points at, 0 for none.
    std::uint64_t DropHighlightId() const { return highlightId_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    friend class LibraryTreeEditDelegate;

    // Nodes: made with a new id and known by id and by item until deleted;
    // a text of texts_ is taken as it is, any other is copied there.
    LibraryTreeNode* MakeNode(std::int32_t kind, const ItemHandle& data, std::u16string_view ownText);
    LibraryTreeNode* MakeNode(std::int32_t kind, const ItemHandle& data, const QString& text);
    void DeleteNode(LibraryTreeNode* node);
    void Forget(QTreeWidgetItem& node);
    void ClearNodes();
    LibraryTreeNode* SelectedNode() const;
    LibraryTreeNode* TopNode() const;
    LibraryTreeNode* FindNodeOfKind(LibraryTreeNode* node, std::int32_t kind) const;
    COMVXClassLibrary* NodeLibrary(const QTreeWidgetItem* node) const;
    bool IsNodeLibraryReadOnly(const QTreeWidgetItem* node) const;
    std::vector<std::uint64_t> NodeIdsOf(const ItemHandle& item);
    ItemHandle HandleOfItem(const ItemPtr& item) const;
    void SelectNode(QTreeWidgetItem* node);
    void InsertSorted(QTreeWidgetItem* parent, QTreeWidgetItem* node);
    // The nodes placed under the parent in the order of their texts with A-Z
    // folded, ties in the order given.
    static void AddChildrenSorted(QTreeWidgetItem& parent, std::vector<QTreeWidgetItem*> nodes);
    void SortSiblingsOf(QTreeWidgetItem* node);
    // The node's text from its item; false when it showed that already.
    bool ShowCurrentName(LibraryTreeNode& node);
    static QString ItemText(const CCSBase& item);

    // Filling: a library node with its folders and items, and its included
    // libraries below it; a library already on the path from the top shows
    // nothing below it, so libraries that include each other end.
    // One fill's path from the top and the items of the definitions.
    struct FillWalk;
    LibraryTreeNode* BuildLibraryNode(COMVXClassLibrary& library, FillWalk& walk);
    void AddFolders(LibraryTreeNode& libraryNode, COMVXClassLibrary& library, FillWalk& walk);
    template <class Item, class Keep>
    void AddDefinitionNodes(QTreeWidgetItem& folder, const COMVXClassLibrary& library, std::int32_t kind,
                            const DefinitionItems<Item>& items, Keep keep);
    QString LibraryText(COMVXClassLibrary& library) const;

    // Label edit: the edited node's new text, when the edit was not cancelled.
    void InstallEditDelegate();
    void OnLabelEditEnd(const QModelIndex& index, const QString& text);

    // Transfer.
    void Mark(LibraryTreeNode* node, bool cut);
    void SetDropHighlight(LibraryTreeNode* node);
    LibraryTreeNode* DropCandidate(QPoint point);
    void DropNode(const TreeNodeTransfer& transfer, LibraryTreeNode* target, bool moveEffect);
    void MoveNode(LibraryTreeNode& source, LibraryTreeNode& target);

    ICommandTarget& menuOwner_;
    OpenHandler open_;
    RenameHandler rename_;
    DuplicateHandler duplicate_;
    QPointer<LibraryDocument> document_;
    QMetaObject::Connection documentGone_;
    CVXClassStore* store_ = nullptr;
    CDragDropManager dropManager_;
    CClipboardManager clipboard_;
    std::uint64_t nextNodeId_ = 1;
    // The nodes' texts, forgotten by every ClearNodes; the nodes go before
    // they do.
    TreeNodeTexts texts_;
    // The nodes by id, and the library and item nodes by the id of what they
    // show; folders are found through their library nodes.
    TreeNodeIndex nodes_;
    std::uint64_t markedId_ = 0;
    std::uint64_t highlightId_ = 0;
};
