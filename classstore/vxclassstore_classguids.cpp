#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/binarysearch.h"

#include <algorithm>
#include <utility>

namespace {

bool GuidLess(const std::pair<vx::com::Guid, CCSClass*>& a, const std::pair<vx::com::Guid, CCSClass*>& b)
{
    return a.first < b.first;
}

} // namespace

CCSClass* CVXClassStore::FindClassByGuid(const vx::com::Guid& guid) const
{
    if (guid.IsNull()) return nullptr;
    if (classGuidsBuiltAt_ != entryChanges_) RebuildClassGuids();
    const auto [first, last] =
        std::equal_range(classGuids_.begin(), classGuids_.end(), std::pair<vx::com::Guid, CCSClass*>(guid, nullptr),
                         GuidLess);
    // Of classes sharing a GUID the one first in index order, whose order
    // renames change without a new table.
    CCSClass* found = nullptr;
    for (auto at = first; at != last; ++at) {
        if (found == nullptr ||
            CompareNullableNoCase(ToNullable(at->second->GetNameString()), ToNullable(found->GetNameString())) < 0) {
            found = at->second;
        }
    }
    if (found != nullptr || classGuidsComplete_) return found;
    // A class that had no GUID yet when the table was made may have taken one
    // from a definition since, without changing the index.
    for (const auto& entry : Index<CCSClass>()) {
        if (entry.item->GetGUID() == guid) return entry.item.get();
    }
    return nullptr;
}

void CVXClassStore::RebuildClassGuids() const
{
    classGuids_.clear();
    classGuidsComplete_ = true;
    for (const auto& entry : Index<CCSClass>()) {
        if (entry.item->GetGUID().IsNull()) {
            classGuidsComplete_ = false;
            continue;
        }
        classGuids_.emplace_back(entry.item->GetGUID(), entry.item.get());
    }
    std::stable_sort(classGuids_.begin(), classGuids_.end(), GuidLess);
    classGuidsBuiltAt_ = entryChanges_;
}
