/*
 * Collects the places where a class, an enumeration or a quantity type is used. For a class,
 * FindUsages goes through the classes, associations and composite views of the store, and each
 * adds its findings to the same CUsageInfo. A class looks at its superclass names itself and
 * leaves the rest to its attributes.
 */
#include "classstore/csclass.h"

#include "classstore/csassociation.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/usageinfo.h"
#include "platform/format.h"
#include "viewsunits/cscompositeview.h"

namespace {

constexpr wchar_t kBaseClassUsage[] = L"The class is used as base class of %ls";

} // namespace

void CCSClass::FindUsages(CUsageInfo& usages) const
{
    if (store_ == nullptr) return;
    for (const auto& entry : store_->Index<CCSClass>()) entry.item->FindClassUsages(*this, GetName(), usages);
    for (const auto& entry : store_->Index<CCSAssociation>()) entry.item->FindClassUsages(GetName(), usages);
    for (const auto& entry : store_->Index<CCSCompositeView>()) entry.item->AddClassUsage(*this, usages);
}

void CCSClass::FindClassUsages(const CCSClass& looked, const wchar_t* name, CUsageInfo& usages) const
{
    if (&looked != this) {
        CLocationObject location;
        GetLocation(location);
        for (const COMClass* definition : GetDefinitions()) {
            for (const OwnedString& superclass : definition->Superclasses) {
                if (!StringEqualNoCase(superclass.c_str(), name)) continue;
                // Added once for each matching entry, so a class that names the superclass in two
                // of its definitions adds two usages.
                usages.AddUsage(location, GetName(), vx::Format(kBaseClassUsage, GetName()), location.kind);
            }
        }
    }
    // An attribute of the class looked for that refers to that class (a parent
    // link) is a usage too.
    for (const auto& attribute : ownAttributes_) attribute->FindClassUsages(name, usages);
}

void CCSClass::FindEnumerationUsages(const wchar_t* enumerationName, CUsageInfo& usages) const
{
    // Superclass entries name only classes, so the attributes are the one place in a class to ask.
    for (const auto& attribute : ownAttributes_) attribute->FindEnumerationUsages(enumerationName, usages);
}

void CCSClass::FindQuantityTypeUsages(const wchar_t* quantityTypeName, CUsageInfo& usages) const
{
    for (const auto& attribute : ownAttributes_) attribute->FindQuantityTypeUsages(quantityTypeName, usages);
}
