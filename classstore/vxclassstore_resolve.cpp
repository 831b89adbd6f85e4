/*
 * Turns items and libraries into handles of store id, kind and id, and handles back into pointers.
 * A handle holds no pointer, so one whose item has been forgotten resolves to nothing instead of
 * dangling.
 */
#include "classstore/csbase.h"
#include "classstore/itemidtable.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omvxclasslibrary.h"

ItemHandle CVXClassStore::HandleOf(const CCSBase& item) const { return {storeId_, item.GetType(), item.GetItemId()}; }

ItemHandle CVXClassStore::HandleOf(const COMVXClassLibrary& library) const
{
    return {storeId_, ItemLibrary, library.GetObjectId()};
}

LiveItem CVXClassStore::Resolve(const ItemHandle& handle) const
{
    if (handle.storeId != storeId_ || handle.IsNull()) return {};
    if (handle.kind != ItemLibrary) {
        CCSBase* item = itemIds_.Find(handle.itemId);
        // The id alone is not enough: callers cast by the handle's kind, so it must match the item
        // found.
        if (item == nullptr || item->GetType() != handle.kind) return {};
        return {item, nullptr};
    }
    // Libraries are looked up by object id in the list, not in the item id table.
    for (const auto& library : libraries_) {
        if (library->GetObjectId() == handle.itemId) return {nullptr, library.get()};
    }
    return {};
}
