#include "viewsunits/csquantitytype.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "viewsunits/unitviewreferences.h"

void CCSQuantityType::FindUsages(CUsageInfo& usages) const
{
    if (store_ == nullptr) return;
    for (const auto& entry : store_->Index<CCSClass>()) entry.item->FindQuantityTypeUsages(GetName(), usages);
    FindCompositeViewQuantityTypeUsages(*store_, GetName(), usages);
    FindClassViewQuantityTypeUsages(*store_, GetName(), usages);
}
