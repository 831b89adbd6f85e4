#pragma once

#include "classstore/vxclassstore.h"

#include <cstddef>
#include <memory>
#include <vector>

// An item that leaves the store after the combine: the store takes its
// definitions out of their libraries; an item outside a store only forgets
// them. False, the answer of a post-combine that drops the item.
template <class Item>
bool LeaveStoreAfterCombine(Item& item, CVXClassStore* store)
{
    if (store != nullptr) {
        store->DropDefinitions(item);
    } else {
        item.ClearDefinitions();
    }
    return false;
}

// Takes the children that no library defines any more out of the list, last
// first; the store keeps them retired. True when any went.
template <class Child>
bool DropChildrenWithoutPrimary(std::vector<std::unique_ptr<Child>>& children, CVXClassStore* store)
{
    bool dropped = false;
    for (std::size_t i = children.size(); i-- > 0;) {
        if (children[i]->GetPrimaryDefinition() != nullptr) continue;
        std::unique_ptr<Child> child = std::move(children[i]);
        children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
        if (store != nullptr) store->Retire(std::move(child));
        dropped = true;
    }
    return dropped;
}
