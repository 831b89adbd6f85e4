#include "import/importcommonproperties.h"

#include "classstore/copycommonproperties.h"
#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/csuom.h"

// The store's own copy between items of one kind does the same, in the same
// order; the import keeps one entry point per kind so that its callers need
// no item headers.
template <class Item>
void CopyCommonProperties(const Item& source, Item& target)
{
    CopyCommonProperties<Item, Item>(source, target);
}

template void CopyCommonProperties(const CCSUnitSet&, CCSUnitSet&);
template void CopyCommonProperties(const CCSQuantityType&, CCSQuantityType&);
template void CopyCommonProperties(const CCSUOM&, CCSUOM&);
template void CopyCommonProperties(const CCSEnumeration&, CCSEnumeration&);
template void CopyCommonProperties(const CCSClass&, CCSClass&);
template void CopyCommonProperties(const CCSClassAttribute&, CCSClassAttribute&);
template void CopyCommonProperties(const CCSAssociation&, CCSAssociation&);
template void CopyCommonProperties(const CCSClassView&, CCSClassView&);
template void CopyCommonProperties(const CCSClassViewAttribute&, CCSClassViewAttribute&);
template void CopyCommonProperties(const CCSCompositeView&, CCSCompositeView&);
template void CopyCommonProperties(const CCSCompositeViewAttribute&, CCSCompositeViewAttribute&);
template void CopyCommonProperties(const CCSClassViewBinding&, CCSClassViewBinding&);
