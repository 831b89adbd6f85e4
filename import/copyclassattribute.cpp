#include "import/importcommonvalues.h"
#include "import/importcopies.h"

#include "classstore/csclassattribute.h"
#include "classstore/editresult.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/stringpairmap.h"

namespace {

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
    AllowRefusal(target.SetCategoryName(ImportedCategoryName(source)));
    AllowRefusal(target.SetCustomProperties(ImportedCustomProperties(source)));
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
