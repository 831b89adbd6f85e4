#include "forms/treeitem.h"

#include <algorithm>

int CTreeItem::IndexInParent() const
{
    return parent == nullptr ? -1 : PlaceAmong(parent->children);
}

int CTreeItem::PlaceAmong(const std::vector<std::unique_ptr<CTreeItem>>& siblings) const
{
    const int count = static_cast<int>(siblings.size());
    const int start = std::clamp(placeHint_, 0, std::max(count - 1, 0));
    for (int distance = 0; distance < count; ++distance) {
        for (const int place : {start - distance, start + distance}) {
            if (place >= 0 && place < count && siblings[static_cast<std::size_t>(place)].get() == this) {
                placeHint_ = place;
                return place;
            }
        }
    }
    return -1;
}
