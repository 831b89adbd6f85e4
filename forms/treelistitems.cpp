/*
 * Adds, deletes and swaps items through the model while keeping the list's own references in step.
 * References to items about to go are dropped before the model destroys them. The two inserts at a
 * given index sort again at once; the other ways of adding do not.
 */
#include "forms/treelist.h"

#include "forms/treelistmodel.h"

namespace {

std::unique_ptr<CTreeItem> NewItem(std::vector<std::wstring> texts, int image, TreeItemData data)
{
    auto item = std::make_unique<CTreeItem>();
    item->texts = std::move(texts);
    item->image = image;
    item->data = std::move(data);
    return item;
}


} // namespace

CTreeItem* CTreeList::InsertRootItem(std::vector<std::wstring> texts, int image, TreeItemData data)
{
    return model_->Insert(nullptr, NewItem(std::move(texts), image, std::move(data)), model_->Roots().size());
}

CTreeItem* CTreeList::InsertItem(CTreeItem* parent, std::vector<std::wstring> texts, int image, TreeItemData data)
{
    if (parent == nullptr) return nullptr;
    return model_->Insert(parent, NewItem(std::move(texts), image, std::move(data)), parent->children.size());
}

CTreeItem* CTreeList::InsertChildAt(CTreeItem* parent, std::vector<std::wstring> texts, int image,
                                    TreeItemData data, int index)
{
    // An index equal to the number of children is allowed and appends: with 3 children, 0 to 3 are
    // valid.
    if (parent == nullptr || index < 0 || static_cast<std::size_t>(index) > parent->children.size()) return nullptr;
    CTreeItem* item =
        model_->Insert(parent, NewItem(std::move(texts), image, std::move(data)), static_cast<std::size_t>(index));
    Resort();
    return item;
}

CTreeItem* CTreeList::InsertRootAt(std::vector<std::wstring> texts, int image, TreeItemData data, int index)
{
    // No index is refused here: a negative one counts as 0, and Insert cuts one past the end down
    // to an append.
    CTreeItem* item = model_->Insert(nullptr, NewItem(std::move(texts), image, std::move(data)),
                                     static_cast<std::size_t>(std::max(index, 0)));
    Resort();
    return item;
}

void CTreeList::AppendItems(CTreeItem* parent, std::vector<std::unique_ptr<CTreeItem>> items)
{
    model_->Append(parent, std::move(items));
}

bool CTreeList::DeleteTreeItem(CTreeItem* item)
{
    const bool hasRow = item != nullptr && IndexOf(item).isValid();
    if (hasRow) {
        // Collapsed while the item still exists, so that the rows below it go first and
        // OnCollapseItem gets a live item.
        if (item->expanded) Collapse(item);
        ForgetDropRowWithin(*item);
        model_->Remove(*item);
    }
    CurrentRowFromMark();
    return hasRow;
}

void CTreeList::DeleteChildren(CTreeItem* item)
{
    if (item == nullptr) return;
    for (const auto& child : item->children) ForgetDropRowWithin(*child);
    // Read before the call, since RemoveChildren clears expanded.
    const bool hadRows = item->expanded && IndexOf(item).isValid();
    model_->RemoveChildren(*item);
    if (hadRows) CurrentRowFromMark();
}

void CTreeList::DeleteAllItems()
{
    dropRowItem_ = nullptr;
    highlightedRow_ = QPersistentModelIndex();
    model_->RemoveAll();
    currentRow_ = QPersistentModelIndex();
}

void CTreeList::SwapItems(CTreeItem* a, CTreeItem* b)
{
    if (a == nullptr || b == nullptr) return;
    if (a->parent != b->parent) {
        // Only a climbs, until it is a sibling of b: with a at depth 3 and b at depth 1 under one
        // top-level item, a becomes its ancestor at depth 1. If there is none, the top-level items
        // are swapped instead.
        CTreeItem* ancestor = a;
        while (ancestor != nullptr && ancestor->parent != b->parent) ancestor = ancestor->parent;
        if (ancestor != nullptr) {
            a = ancestor;
        } else {
            a = a->TopLevel();
            b = b->TopLevel();
        }
    }
    if (a == b) return;
    if (a->parent != nullptr) {
        model_->SwapSiblings(*a, *b);
        ResortFromStoredOrder();
        RedrawItem(a);
        RedrawItem(b);
        return;
    }
    // Both flags are read before Collapse clears them. Collapse closes the whole subtree, and
    // afterwards only the top item's own children are shown again, without OnExpandItem.
    const bool aExpanded = a->expanded;
    const bool bExpanded = b->expanded;
    if (aExpanded) Collapse(a);
    if (bExpanded) Collapse(b);
    model_->SwapSiblings(*a, *b);
    ResortFromStoredOrder();
    RedrawItem(a);
    RedrawItem(b);
    if (aExpanded) Expand(a, false);
    if (bExpanded) Expand(b, false);
}
