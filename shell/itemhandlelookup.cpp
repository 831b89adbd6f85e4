/*
 * Converts between typed items and store handles, in both directions; an empty or null item gives
 * a default handle.
 */
#include "shell/itemhandlelookup.h"

#include "shell/itemoperations.h"
#include "classstore/vxclassstore.h"

ItemHandle WorkspaceHandleOf(const CVXClassStore& store, const ItemPtr& item)
{
    if (const CCSBase* base = ItemBaseOf(item)) return store.HandleOf(*base);
    if (const auto* library = std::get_if<COMVXClassLibrary*>(&item); library != nullptr && *library != nullptr) {
        return store.HandleOf(**library);
    }
    return {};
}

ItemPtr WorkspaceItemOf(const CVXClassStore& store, const ItemHandle& handle)
{
    const LiveItem live = store.Resolve(handle);
    if (live.library != nullptr) return live.library;
    if (live.item == nullptr) return {};
    // The handle's kind picks the slot, and an item of another class comes back as none.
    return ItemPtrOf(static_cast<std::int32_t>(handle.kind), live.item);
}
