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
void ImportCommonProperties(const ImportContext&, const Item&, Item&)
{
}

template void ImportCommonProperties(const ImportContext&, const CCSUnitSet&, CCSUnitSet&);
template void ImportCommonProperties(const ImportContext&, const CCSQuantityType&, CCSQuantityType&);
template void ImportCommonProperties(const ImportContext&, const CCSUOM&, CCSUOM&);
template void ImportCommonProperties(const ImportContext&, const CCSEnumeration&, CCSEnumeration&);
template void ImportCommonProperties(const ImportContext&, const CCSClass&, CCSClass&);
template void ImportCommonProperties(const ImportContext&, const CCSClassAttribute&, CCSClassAttribute&);
template void ImportCommonProperties(const ImportContext&, const CCSAssociation&, CCSAssociation&);
template void ImportCommonProperties(const ImportContext&, const CCSClassView&, CCSClassView&);
template void ImportCommonProperties(const ImportContext&, const CCSClassViewAttribute&, CCSClassViewAttribute&);
template void ImportCommonProperties(const ImportContext&, const CCSCompositeView&, CCSCompositeView&);
template void ImportCommonProperties(const ImportContext&, const CCSCompositeViewAttribute&, CCSCompositeViewAttribute&);
template void ImportCommonProperties(const ImportContext&, const CCSClassViewBinding&, CCSClassViewBinding&);
