/*
 * Gives class attributes their own reads of category and custom properties; as plain functions,
 * these win over the header's templates in overload resolution.
 */
#include "import/importcommonvalues.h"

#include "classstore/csassociation.h"
#include "classstore/csclassattribute.h"

const wchar_t* ImportedCategoryName(const CCSClassAttribute& attribute)
{
    return attribute.IsRoleAttribute() ? attribute.GetAssociation()->GetCategoryName() : attribute.GetCategoryName();
}

StringPairMap ImportedCustomProperties(const CCSClassAttribute& attribute)
{
    // Stays empty when the association has no role at that index; a merge then finds nothing to
    // add.
    StringPairMap properties;
    if (!attribute.IsRoleAttribute()) {
        attribute.GetCustomProperties(properties);
    } else if (const COMRole* role = attribute.GetAssociation()->GetRole(attribute.GetRoleIndex())) {
        properties = role->CustomProperties;
    }
    return properties;
}
