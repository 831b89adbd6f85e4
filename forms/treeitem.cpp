#include "forms/treeitem.h"

int CTreeItem::IndexInParent() const
{
    if (parent == nullptr) return -1;
    for (std::size_t i = 0; i < parent->children.size(); ++i) {
        if (parent->children[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}
