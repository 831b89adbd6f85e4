/*
 * Fills one class from another: its own properties and superclass names first, then a new
 * attribute for each local one that is taken, whose contents CopyClassAttribute copies.
 */
#include "import/importcommonproperties.h"
#include "import/importcopies.h"

#include "classstore/csclass.h"
#include "classstore/editresult.h"
#include "globalinclude/ownedstringarray.h"

#include <vector>

void CopyClass(const CCSClass& source, CCSClass& target, const RoleAttributeFilter& takesRole)
{
    CopyCommonProperties(source, target);
    AllowRefusal(target.SetDisplayNameAttribute(source.GetDisplayNameAttribute()));
    OwnedStringArray superclasses;
    source.GetSuperClassNames(superclasses);
    // Every definition's list as it is: a name two definitions give is listed twice.
    for (const OwnedString& superclass : superclasses) AllowRefusal(target.AddSuperClassName(superclass.c_str()));
    std::vector<CCSClassAttribute*> attributes;
    source.GetLocalAttributes(attributes);
    for (const CCSClassAttribute* attribute : attributes) {
        // The filter is asked about role attributes only; a local attribute of another kind is
        // always tried.
        if (attribute->IsRoleAttribute() && !takesRole(*attribute)) continue;
        // A null result skips this attribute alone.
        if (CCSClassAttribute* made = target.AppendAttribute(attribute->GetName())) {
            CopyClassAttribute(*attribute, *made);
        }
    }
}
