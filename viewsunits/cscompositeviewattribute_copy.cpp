#include "viewsunits/cscompositeviewattribute.h"

#include "globalinclude/stringpairmap.h"

void CCSCompositeViewAttribute::CopyTo(CCSCompositeViewAttribute& target) const
{
    // Each step is stored as far as the target can take it; a refused value
    // leaves the target's own.
    AllowRefusal(target.SetDisplayName(GetDisplayName()));
    AllowRefusal(target.SetDescription(GetDescription()));
    AllowRefusal(target.SetCategoryName(GetCategoryName()));
    StringPairMap properties;
    GetCustomProperties(properties);
    AllowRefusal(target.SetCustomProperties(properties));
    AllowRefusal(target.SetMultiplicity(GetMultiplicity()));
    if (GetRoute() != nullptr) AllowRefusal(target.SetRoute(GetRoute()));
    const AttributeType type = GetDataType();
    AllowRefusal(target.SetDataType(type));
    const COMCompositeViewAttribute* primary = GetPrimaryDefinition();
    if (type == AttributeTypeEnumeration && primary != nullptr) AllowRefusal(target.SetEnumName(primary->EnumName.c_str()));
    if (type == AttributeTypeObject && primary != nullptr) AllowRefusal(target.SetClassName(primary->ClassName.c_str()));
    if (type == AttributeTypeReal) AllowRefusal(target.SetQuantityTypeName(GetQuantityType()));
}
