#include "viewsunits/cscompositeviewattribute.h"

#include "classstore/copycommonproperties.h"

void CCSCompositeViewAttribute::CopyTo(CCSCompositeViewAttribute& target) const
{
    // Each step is stored as far as the target can take it; a refused value
    // leaves the target's own.
    CopyCommonProperties(*this, target);
    AllowRefusal(target.SetMultiplicity(GetMultiplicity()));
    if (GetRoute() != nullptr) AllowRefusal(target.SetRoute(GetRoute()));
    const AttributeType type = GetDataType();
    AllowRefusal(target.SetDataType(type));
    const COMCompositeViewAttribute* primary = GetPrimaryDefinition();
    if (type == AttributeTypeReal) AllowRefusal(target.SetQuantityTypeName(GetQuantityType()));
    if (primary == nullptr) return;
    if (type == AttributeTypeEnumeration) AllowRefusal(target.SetEnumName(primary->EnumName.c_str()));
    if (type == AttributeTypeObject) AllowRefusal(target.SetClassName(primary->ClassName.c_str()));
}
