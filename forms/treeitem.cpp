/*
 * Finds a node's place among its siblings with one search for both owning and plain pointers,
 * starting at the place remembered from last time.
 */
#include "forms/treeitem.h"

#include <algorithm>

int CTreeItem::IndexInParent() const
{
    return parent == nullptr ? -1 : PlaceAmong(parent->children);
}

namespace {

const CTreeItem* AddressOf(const std::unique_ptr<CTreeItem>& item) { return item.get(); }
const CTreeItem* AddressOf(const CTreeItem* item) { return item; }

// Searches from hint outwards, both ways at once, and moves the hint to
// where the item was found.
template <typename Entry>
int FindFromHint(const CTreeItem& item, const std::vector<Entry>& entries, int& hint)
{
    const int count = static_cast<int>(entries.size());
    // The hint may lie past the end after removals. The inner max keeps the clamp's bounds in
    // order when entries is empty.
    const int start = std::clamp(hint, 0, std::max(count - 1, 0));
    for (int distance = 0; distance < count; ++distance) {
        // With five entries and a start of 3, the places tried are 3, 2, 4, 1 and 0; those outside
        // the range are skipped.
        for (const int place : {start - distance, start + distance}) {
            if (place >= 0 && place < count && AddressOf(entries[static_cast<std::size_t>(place)]) == &item) {
                hint = place;
                return place;
            }
        }
    }
    return -1;
}

} // namespace

int CTreeItem::PlaceAmong(const std::vector<std::unique_ptr<CTreeItem>>& siblings) const
{
    return FindFromHint(*this, siblings, placeHint_);
}

int CTreeItem::PlaceAmong(const std::vector<CTreeItem*>& shown) const
{
    return FindFromHint(*this, shown, shownHint_);
}
