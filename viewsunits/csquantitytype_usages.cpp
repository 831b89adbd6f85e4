/*
 * Collects the uses of this quantity type by passing its name and the caller's usages object to
 * each class, composite view and class view in the store, in that order.
 */
#include "viewsunits/csquantitytype.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"

void CCSQuantityType::FindUsages(CUsageInfo& usages) const
{
    // Without a store, usages stays as it came.
    if (store_ == nullptr) return;
    for (const auto& entry : store_->Index<CCSClass>()) entry.item->FindQuantityTypeUsages(GetName(), usages);
    for (const auto& entry : store_->Index<CCSCompositeView>()) entry.item->FindQuantityTypeUsages(GetName(), usages);
    for (const auto& entry : store_->Index<CCSClassView>()) entry.item->FindQuantityTypeUsages(GetName(), usages);
}
