#include "classstore/csclass.h"

#include "globalinclude/stringpairmap.h"

// The target keeps what it refuses: each step goes on whatever the one before
// it could write.
void CCSClass::CopyTo(CCSClass& target) const
{
    // A class is no copy of itself; its attribute list would grow under the walk.
    if (&target == this) return;
    AllowRefusal(target.SetDisplayName(GetDisplayName()));
    AllowRefusal(target.SetDescription(GetDescription()));
    AllowRefusal(target.SetCategoryName(GetCategoryName()));
    StringPairMap properties;
    GetCustomProperties(properties);
    AllowRefusal(target.SetCustomProperties(properties));
    AllowRefusal(target.SetDisplayNameAttribute(GetDisplayNameAttribute()));
    OwnedStringArray superclasses;
    GetSuperClassNames(superclasses);
    for (const OwnedString& superclass : superclasses) AllowRefusal(target.AddSuperClassName(superclass.c_str()));
    for (const auto& attribute : ownAttributes_) {
        CCSClassAttribute* made = target.AppendAttribute(attribute->GetName());
        if (made != nullptr) attribute->CopyPropertiesTo(*made, false);
    }
}
