/*
 * Collects the route usages of an attribute by having each composite view in the store's index
 * search for its name.
 */
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "viewsunits/cscompositeview.h"

void CCSClassAttribute::FindRouteUsages(CUsageInfo& usages) const
{
    const CVXClassStore* store = GetClassStore();
    if (GetName() == nullptr || store == nullptr) return;
    for (const auto& entry : store->Index<CCSCompositeView>()) entry.item->FindRouteUsages(*this, GetName(), usages);
}
