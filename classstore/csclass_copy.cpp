#include "classstore/csclass.h"

#include "classstore/copycommonproperties.h"

// The target keeps what it refuses: each step goes on whatever the one before
// it could write.
void CCSClass::CopyTo(CCSClass& target) const
{
    // A class is no copy of itself; its attribute list would grow under the walk.
    if (&target == this) return;
    CopyCommonProperties(*this, target);
    AllowRefusal(target.SetDisplayNameAttribute(GetDisplayNameAttribute()));
    OwnedStringArray superclasses;
    GetSuperClassNames(superclasses);
    for (const OwnedString& superclass : superclasses) AllowRefusal(target.AddSuperClassName(superclass.c_str()));
    for (const auto& attribute : ownAttributes_) {
        CCSClassAttribute* made = target.AppendAttribute(attribute->GetName());
        if (made != nullptr) attribute->CopyPropertiesTo(*made, false);
    }
}
