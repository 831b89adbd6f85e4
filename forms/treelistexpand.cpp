#include "forms/treelist.h"

#include "forms/treelistmodel.h"

namespace {

bool Within(const CTreeItem* item, const CTreeItem& top)
{
    for (const CTreeItem* up = item; up != nullptr; up = up->parent) {
        if (up == &top) return true;
    }
    return false;
}


} // namespace

void CTreeList::Expand(CTreeItem* item, bool callHook)
{
    if (item == nullptr || item->expanded || !item->HasChildren() || !IndexOf(item).isValid()) return;
    CTreeItem* remembered = CurrentItem();
    if (callHook) OnExpandItem(item);
    model_->ShowChildren(*item);
    // The view lays its rows out again once, when next needed, instead of
    // shifting every row below at each expansion (ExpandAll stays linear).
    scheduleDelayedItemsLayout();
    expand(IndexOf(item));
    if (bulkChange_) return;
    if (remembered != nullptr) SelectItem(remembered);
    RedrawItem(item);
    Resort();
}

void CTreeList::Collapse(CTreeItem* item)
{
    if (item == nullptr || !item->expanded || !item->HasChildren() || !IndexOf(item).isValid()) return;
    CTreeItem* remembered = CurrentItem();
    // A current row inside the subtree goes with it: the collapsed item takes
    // its place, however deep it was.
    if (remembered != nullptr && remembered != item && Within(remembered, *item)) remembered = item;
    for (const auto& child : item->children) {
        ForgetDropRowWithin(*child);
        Collapse(child.get());
    }
    scheduleDelayedItemsLayout();
    collapse(IndexOf(item));
    model_->HideChildren(*item);
    CurrentRowFromMark();
    OnCollapseItem(item);
    if (bulkChange_) return;
    if (remembered != nullptr) SelectItem(remembered);
    RedrawItem(item);
}

void CTreeList::ExpandAll()
{
    // Each expansion would select the current item again and sort again;
    // done once at the end, the outcome is the same and the time linear.
    CTreeItem* current = CurrentItem();
    bulkChange_ = true;
    for (std::size_t i = 0; i < Roots().size(); ++i) Expand(Roots()[i].get(), true);
    if (current != nullptr) {
        Expand(current, true);
        for (std::size_t i = 0; i < current->children.size(); ++i) Expand(current->children[i].get(), true);
    }
    bulkChange_ = false;
    if (current != nullptr) SelectItem(current);
    viewport()->update();
    Resort();
}

void CTreeList::CollapseAll()
{
    // One reset instead of a removal of rows per item: the view would walk
    // all its persistent indexes at each. The reset forgets the current row
    // and the highlight, so both are taken back afterwards where they still
    // have rows: the current item's, or the top-level item whose collapse
    // hid it.
    CTreeItem* current = CurrentItem();
    const CTreeItem* highlighted = HighlightedItem();
    if (dropRowItem_ != nullptr && dropRowItem_->parent != nullptr) dropRowItem_ = nullptr;
    const std::vector<CTreeItem*> collapsed = model_->HideAllChildren();
    if (highlighted != nullptr && highlighted->parent == nullptr) highlightedRow_ = model_->IndexOf(*highlighted);
    bulkChange_ = true;
    for (CTreeItem* item : collapsed) OnCollapseItem(item);
    bulkChange_ = false;
    if (current != nullptr) SelectItem(current->TopLevel());
    viewport()->update();
}
