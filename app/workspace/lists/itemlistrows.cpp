#include "app/workspace/lists/itemlistrows.h"

#include "app/workspace/lists/itemlistcolumns.h"
#include "classstore/allitemkinds.h"
#include "classstore/vxclassstore.h"

namespace itemlistrows {

template <class Item>
std::vector<ItemListRow> RowsOfIndex(const CVXClassStore& store, std::int32_t kind)
{
    const NameIndex<Item>& index = store.Index<Item>();
    std::vector<ItemListRow> rows;
    rows.reserve(index.size());
    for (const NameIndexEntry<Item>& entry : index) {
        if (entry.item != nullptr && IsListedItem(kind, *entry.item)) {
            rows.push_back(MakeItemListRow(store, kind, *entry.item));
        }
    }
    return rows;
}

} // namespace itemlistrows

std::vector<ItemListRow> BuildItemListRows(const CVXClassStore& store, std::int32_t kind)
{
    using namespace itemlistrows;
    switch (kind) {
    case ItemClass: return RowsOfIndex<CCSClass>(store, kind);
    case ItemAssociation: return RowsOfIndex<CCSAssociation>(store, kind);
    case ItemEnumeration: return RowsOfIndex<CCSEnumeration>(store, kind);
    case ItemClassView: return RowsOfIndex<CCSClassView>(store, kind);
    case ItemCompositeView: return RowsOfIndex<CCSCompositeView>(store, kind);
    default: return {};
    }
}

ItemListRow MakeItemListRow(const CVXClassStore& store, std::int32_t kind, const CCSBase& item)
{
    return {store.HandleOf(item), ItemListCells(kind, item)};
}
