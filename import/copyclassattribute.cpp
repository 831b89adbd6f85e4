#include "import/importcopies.h"

#include "classstore/csassociation.h"
#include "classstore/csclassattribute.h"
#include "classstore/editresult.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/stringpairmap.h"

namespace {

// A role attribute has no definitions: its role, in the association's
// primary, holds its texts, and the association its category.
const COMRole* RoleOf(const CCSClassAttribute& attribute)
{
    return attribute.IsRoleAttribute() ? attribute.GetAssociation()->GetRole(attribute.GetRoleIndex()) : nullptr;
}

const wchar_t* SourceCategoryName(const CCSClassAttribute& attribute)
{
    return attribute.IsRoleAttribute() ? attribute.GetAssociation()->GetCategoryName() : attribute.GetCategoryName();
}

StringPairMap SourceCustomProperties(const CCSClassAttribute& attribute)
{
    StringPairMap properties;
    if (!attribute.IsRoleAttribute()) {
        attribute.GetCustomProperties(properties);
    } else if (const COMRole* role = RoleOf(attribute)) {
        properties = role->CustomProperties;
    }
    return properties;
}

// Enumeration, class and quantity type names each come with their own type.
void CopyTypeReference(const CCSClassAttribute& source, CCSClassAttribute& target)
{
    switch (source.GetDataType()) {
    case AttributeTypeEnumeration: AllowRefusal(target.SetEnumName(source.GetEnumName())); return;
    case AttributeTypeObject: AllowRefusal(target.SetClassName(source.GetClassName())); return;
    case AttributeTypeReal: AllowRefusal(target.SetQuantityType(source.GetQuantityTypeName())); return;
    default: return;
    }
}

} // namespace

// The target is a new own attribute, whatever the source is. The default
// value, its fixed flag and the known name stay behind.
void CopyClassAttribute(const CCSClassAttribute& source, CCSClassAttribute& target)
{
    AllowRefusal(target.SetDisplayName(source.GetDisplayName()));
    AllowRefusal(target.SetDescription(source.GetDescription()));
    AllowRefusal(target.SetCategoryName(SourceCategoryName(source)));
    AllowRefusal(target.SetCustomProperties(SourceCustomProperties(source)));
    AllowRefusal(target.SetMultiplicity(source.GetMultiplicity()));
    // A role has neither flag.
    const bool own = !source.IsRoleAttribute();
    AllowRefusal(target.SetFixedFlag(&COMAttribute::CaseFixed, own && source.IsCaseFixed()));
    AllowRefusal(target.SetFixedFlag(&COMAttribute::CloneFixed, own && source.IsCloneFixed()));
    AllowRefusal(target.SetDataType(source.GetDataType(), target.GetPrimaryDefinition()));
    CopyTypeReference(source, target);
    OwnedStringArray disciplines;
    source.GetDisciplines(disciplines);
    AllowRefusal(target.SetDisciplines(disciplines));
}
