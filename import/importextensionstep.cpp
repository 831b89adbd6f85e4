#include "import/importmerges.h"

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

template <class Item>
bool GetExtensionForImport(const Item&, Item&)
{
    return false;
}

template bool GetExtensionForImport(const CCSUnitSet&, CCSUnitSet&);
template bool GetExtensionForImport(const CCSQuantityType&, CCSQuantityType&);
template bool GetExtensionForImport(const CCSUOM&, CCSUOM&);
template bool GetExtensionForImport(const CCSEnumeration&, CCSEnumeration&);
template bool GetExtensionForImport(const CCSClass&, CCSClass&);
template bool GetExtensionForImport(const CCSClassAttribute&, CCSClassAttribute&);
template bool GetExtensionForImport(const CCSAssociation&, CCSAssociation&);
template bool GetExtensionForImport(const CCSClassView&, CCSClassView&);
template bool GetExtensionForImport(const CCSClassViewAttribute&, CCSClassViewAttribute&);
template bool GetExtensionForImport(const CCSCompositeView&, CCSCompositeView&);
template bool GetExtensionForImport(const CCSCompositeViewAttribute&, CCSCompositeViewAttribute&);
template bool GetExtensionForImport(const CCSClassViewBinding&, CCSClassViewBinding&);
