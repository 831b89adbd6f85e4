/*
 * Collects route usages through the attributes that carry the role names, searched in each owner
 * class and its ancestors; a role without a name, owner or attribute adds nothing.
 */
#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"

void CCSAssociation::FindRouteUsages(CUsageInfo& usages) const
{
    for (std::int32_t shownRole = 0; shownRole < 2; ++shownRole) {
        const COMRole* role = GetRole(shownRole);
        const CCSClass* owner = GetRoleOwnerClass(shownRole);
        if (role == nullptr || role->Name.IsNull() || owner == nullptr) continue;
        if (const CCSClassAttribute* attribute = owner->FindAttribute(role->Name.c_str(), false))
            attribute->FindRouteUsages(usages);
    }
}
