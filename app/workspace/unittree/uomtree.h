#pragma once

#include "classstore/itemhandle.h"
#include "shell/itemref.h"

#include <QTreeWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class CVXClassStore;
class ICommandTarget;
class QMenu;

// The tree of the pane's "Quantity Types" tab: "UOM Definitions" over the
// folders "Quantity Types" (base quantity types, each with the types derived
// from it directly) and "Unit Sets". Nodes keep handles: the top node and
// the folders the root library's, the others their item's. No label edit and
// no transfer; a double click opens a quantity type or unit set through the
// open handler, and the context menu's commands go to the owner.
class CVXBXRUOMTree final : public QTreeWidget {
public:
    using OpenHandler = std::function<void(std::int32_t kind, ItemPtr item)>;

    explicit CVXBXRUOMTree(ICommandTarget& owner, QWidget* parent = nullptr);

    void SetOpenHandler(OpenHandler handler) { open_ = std::move(handler); }

    // The store's quantity types and unit sets; null empties the tree. The
    // store is not owned: the tree is emptied or filled again before it goes.
    void Fill(const CVXClassStore* store);
    void Clear();
    // A node for a new quantity type (21) under "Quantity Types", or under
    // its base type's node when its primary names one (none: nothing added),
    // or for a new unit set (22) under "Unit Sets"; other kinds, and items of
    // another store, add nothing.
    void AddItemNode(std::int32_t kind, const ItemPtr& item);
    // The first node of the item, depth first from the top, with its children.
    void RemoveItemNode(const ItemHandle& item);

    // 21, 22, 23, 24 by the selected node; 0 for the top node or no selection.
    std::int32_t SelectedKind() const;
    // The selected node's item, or the root library for the top node and the
    // folders; none without a selection or a library.
    ItemPtr SelectedItem() const;
    // The kind and the item a node shows, as SelectedKind and SelectedItem.
    static std::int32_t NodeKind(const QTreeWidgetItem* node);
    ItemPtr NodeItem(const QTreeWidgetItem* node) const;
    static ItemHandle NodeHandle(const QTreeWidgetItem* node);

    // The context menu of the selected node (quantity types and their folder,
    // unit sets and theirs); null for other nodes.
    std::unique_ptr<QMenu> CreateContextMenu();
    // The double click on a node: opens a quantity type or a unit set.
    void OnDblClk(QTreeWidgetItem* node);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // A new node with the kind, text and handle, inserted among the parent's
    // children by text without regard to case.
    QTreeWidgetItem* InsertNode(QTreeWidgetItem* parent, std::int32_t kind, std::wstring_view text,
                                const ItemHandle& handle);
    // The top node's folder of the kind; null before a fill.
    QTreeWidgetItem* Folder(std::int32_t kind) const;
    // The base type node of the name under "Quantity Types"; null for none.
    QTreeWidgetItem* BaseTypeNode(std::wstring_view name) const;

    ICommandTarget& owner_;
    const CVXClassStore* store_ = nullptr;
    OpenHandler open_;
};
