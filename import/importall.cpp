#include "import/importall.h"

#include "classstore/allitemkinds.h"
#include "classstore/vxclassstore.h"
#include "import/importsteps.h"

namespace {

// Each item of the kind's index in its sorted order, handed to the step.
template <class Item, class Step>
void ImportEach(const ImportContext& context, const CVXClassStore& source, CVXClassStore& target, Step&& step)
{
    for (const auto& entry : source.Index<Item>()) step(context, target, *entry.item);
}

// Base types first, so that the derived types find theirs in the target.
void ImportQuantityTypes(const ImportContext& context, const CVXClassStore& source, CVXClassStore& target)
{
    for (const bool basePass : {true, false}) {
        for (const auto& entry : source.Index<CCSQuantityType>()) {
            if (entry.item->IsBaseType() == basePass) ImportQuantityType(context, target, *entry.item);
        }
    }
}

} // namespace

void ImportAll(const ImportContext& context, const CVXClassStore& source, CVXClassStore& target)
{
    ImportEach<CCSUnitSet>(context, source, target, ImportUnitSet);
    ImportQuantityTypes(context, source, target);
    ImportEach<CCSEnumeration>(context, source, target, ImportEnumeration);
    ImportEach<CCSClass>(context, source, target, ImportClass);
    ImportEach<CCSAssociation>(context, source, target, ImportAssociation);
    ImportEach<CCSClassView>(context, source, target, ImportClassView);
    ImportEach<CCSCompositeView>(context, source, target, ImportCompositeView);
    ImportEach<CCSClassViewBinding>(context, source, target, ImportClassViewBinding);
}
