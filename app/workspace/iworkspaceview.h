#pragma once

#include "classstore/itemhandle.h"
#include "shell/itemref.h"

#include <cstdint>
#include <string_view>

// What the pane's item commands and the seeding change in the pane: the
// library tree, the five item lists, the unit tree and the inheritance
// diagram. The pane implements it; the commands run against a recording one
// in tests, without a window. Kinds are the item type codes.
class IWorkspaceView {
public:
    // Library tree. The new item's node goes under its kind's folder of the
    // selected node's library (the first library when none is selected or its
    // library is read-only), expanded, selected and scrolled to.
    virtual void AddTreeNode(std::int32_t kind, std::wstring_view name, ItemPtr item) = 0;
    // Every node of an item that left the store.
    virtual void RemoveTreeNodes(const ItemHandle& item) = 0;
    // The item's node under the library's node only: the item stays, but that
    // library no longer defines it.
    virtual void RemoveTreeNodeUnder(const ItemHandle& item, const ItemHandle& library) = 0;
    // The selected tree node's id (0: none), and selecting a node again by it;
    // an id the tree no longer has selects nothing.
    virtual std::uint64_t SelectedTreeNode() const = 0;
    virtual void SelectTreeNode(std::uint64_t nodeId) = 0;

    // Item lists (kinds 1, 3, 4, 5, 6). A new row shows the name given until
    // the row is updated from its item.
    virtual void AddListRow(std::int32_t kind, std::wstring_view name, ItemPtr item) = 0;
    virtual void DeleteListRow(std::int32_t kind, const ItemHandle& item) = 0;

    // Unit tree (kinds 21, 22).
    virtual void AddUomNode(std::int32_t kind, ItemPtr item) = 0;
    virtual void RemoveUomNode(const ItemHandle& item) = 0;

    // Refills the tree, the lists and the unit tree, and rebuilds the diagram
    // keeping the classes it shows.
    virtual void RefreshAll() = 0;

    // Inheritance diagram: the class's node added (when missing) and laid
    // out; a rebuild that keeps the classes shown.
    virtual void ShowClassInDiagram(const ItemHandle& item) = 0;
    // Brings the "Class Inheritance" tab forward.
    virtual void ShowDiagramTab() = 0;
    virtual void RebuildDiagram() = 0;

    // Starts the label edit of the active tab's selected node or current row;
    // nothing when there is none.
    virtual void StartRename() = 0;

protected:
    ~IWorkspaceView() = default;
};
