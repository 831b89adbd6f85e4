#pragma once

#include "classstore/itemhandle.h"

#include <cstdint>
#include <string>
#include <vector>

class CCSBase;
class CVXClassStore;

// One row of an item list: the item by its handle, never its address, and
// the texts it showed when the row was last set.
struct ItemListRow {
    ItemHandle item;
    std::vector<std::wstring> cells;
};

// The rows of the kind's list, one per listed item, in the order of the
// store's name index of the kind (ascending names without regard to case);
// one walk of the index, nothing looked up per item.
std::vector<ItemListRow> BuildItemListRows(const CVXClassStore& store, std::int32_t kind);

// The row of one item as the list shows it.
ItemListRow MakeItemListRow(const CVXClassStore& store, std::int32_t kind, const CCSBase& item);
