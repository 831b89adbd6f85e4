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
    expand(IndexOf(item));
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
    collapse(IndexOf(item));
    model_->HideChildren(*item);
    CurrentRowFromMark();
    OnCollapseItem(item);
    if (remembered != nullptr) SelectItem(remembered);
    RedrawItem(item);
}

void CTreeList::ExpandAll()
{
    for (std::size_t i = 0; i < Roots().size(); ++i) Expand(Roots()[i].get(), true);
    CTreeItem* current = CurrentItem();
    if (current == nullptr) return;
    Expand(current, true);
    for (std::size_t i = 0; i < current->children.size(); ++i) Expand(current->children[i].get(), true);
}

void CTreeList::CollapseAll()
{
    for (std::size_t i = 0; i < Roots().size(); ++i) Collapse(Roots()[i].get());
}
