#pragma once

#include "classstore/itemhandle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// What a row stands for, as the owning form reads it: a handle of the class
// store that the form resolves whenever it uses the row, or a plain number
// (an option's index); never an address, so a row outliving its item paints
// nothing instead of reading freed memory.
using TreeItemData = std::variant<std::monostate, ItemHandle, std::int64_t>;

// One node of a tree list: a row while its parent is expanded (a top-level
// node always has one). It owns its children, in display order.
class CTreeItem {
public:
    // When empty, the cells' texts come from the list's row source;
    // otherwise element i is the text of list column i.
    std::vector<std::wstring> texts;
    int image = 0;
    // 0 for a top-level node; the tree column indents by depth x 16 pixels.
    int depth = 0;
    TreeItemData data;
    std::vector<std::unique_ptr<CTreeItem>> children;
    CTreeItem* parent = nullptr;
    // True while the children's rows are shown.
    bool expanded = false;
    // While the list is sorted and the children are shown: the children in
    // the order their rows show; null or empty when they show in stored order.
    // Apart from the node, so that the nodes of a large form stay small.
    std::unique_ptr<std::vector<CTreeItem*>> shownChildren;

    // The node's place among its parent's children; -1 without a parent.
    int IndexInParent() const;
    // The node's place in siblings (its parent's children, or the list's
    // top-level nodes); -1 when it is not there. The search starts at the
    // place found last and widens both ways, as an insertion or removal
    // moves places only a little: finding every row of a large form stays
    // linear.
    int PlaceAmong(const std::vector<std::unique_ptr<CTreeItem>>& siblings) const;
    // The node's place in an order its siblings are shown in, searched as
    // PlaceAmong searches, from a hint of its own; -1 when it is not there.
    int PlaceAmong(const std::vector<CTreeItem*>& shown) const;
    // Where the next search starts; the model sets it where it places a node.
    void HintPlace(int place) const { placeHint_ = place; }
    void HintShownPlace(int place) const { shownHint_ = place; }
    bool HasChildren() const { return !children.empty(); }
    // The top-level node this one lies under; itself at the top.
    CTreeItem* TopLevel()
    {
        CTreeItem* item = this;
        while (item->parent != nullptr) item = item->parent;
        return item;
    }

private:
    mutable int placeHint_ = 0;
    mutable int shownHint_ = 0;
};
