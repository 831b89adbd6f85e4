#include "classstore/vxclassstore.h"

#include "viewsunits/csclassview.h"

CCSClassView* CVXClassStore::FindClassViewByGuid(const vx::com::Guid& guid) const
{
    if (guid.IsNull()) return nullptr;
    if (classViewGuidsBuiltAt_ != indexChanges_) RebuildClassViewGuids();
    const auto at = classViewGuids_.find(guid);
    if (at != classViewGuids_.end()) return at->second;
    // A view that had no GUID yet when the lookup was built takes one from its
    // first definition without changing the index.
    for (const auto& entry : Index<CCSClassView>()) {
        if (entry.item->GetGUID() == guid) return entry.item.get();
    }
    return nullptr;
}

// The first view of each GUID in index order stays, as a walk of the index
// would find it.
void CVXClassStore::RebuildClassViewGuids() const
{
    classViewGuids_.clear();
    for (const auto& entry : Index<CCSClassView>()) {
        if (!entry.item->GetGUID().IsNull()) classViewGuids_.emplace(entry.item->GetGUID(), entry.item.get());
    }
    classViewGuidsBuiltAt_ = indexChanges_;
}
