/*
 * Compares the attribute's type with that of the class attribute its route ends at. The types must
 * agree first; then the enumeration, class or quantity type names are compared, whichever belongs
 * to the type. Enumeration and class names come from the primary, the quantity type from the
 * effective value.
 */
#include "viewsunits/cscompositeviewattribute.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"
#include "viewsunits/csquantitytype.h"

namespace {

// Without regard to case; a null name equals an empty one.
bool SameName(const wchar_t* a, const wchar_t* b) { return vx::EqualNoCase(TextRef(a).view(), TextRef(b).view()); }

// The base of a quantity type: the one its primary names, or itself.
const CCSQuantityType* BaseTypeOf(const CVXClassStore& store, const wchar_t* name)
{
    const CCSQuantityType* quantityType = store.FindQuantityType(name);
    return quantityType != nullptr ? quantityType->GetBaseType() : nullptr;
}

bool HaveSameBaseType(const CVXClassStore* store, const wchar_t* a, const wchar_t* b)
{
    if (store == nullptr) return false;
    const CCSQuantityType* baseA = BaseTypeOf(*store, a);
    // Without the null test, two names that are both unknown would count as having the same base.
    return baseA != nullptr && baseA == BaseTypeOf(*store, b);
}

} // namespace

void CCSCompositeViewAttribute::CheckRouteTarget(CReportInfo& list, bool showWarnings,
                                                 const CCSClassAttribute& target) const
{
    const AttributeType type = GetDataType();
    // The names below can be compared only within a shared type, so a mismatch ends the check with
    // this one finding.
    if (type != target.GetDataType()) {
        list.AddReport(CheckMessageId::RouteTypeMismatch, GetLocation(kNameColumn), GetName());
        return;
    }
    const CLocationObject location = GetLocation(kRouteColumn);
    const COMCompositeViewAttribute* primary = GetPrimaryDefinition();
    switch (type) {
    case AttributeTypeEnumeration:
        if (!SameName(target.GetEnumName(), primary != nullptr ? primary->EnumName.c_str() : nullptr)) {
            list.AddReport(CheckMessageId::RouteEnumerationMismatch, location, GetName());
        }
        break;
    case AttributeTypeObject: {
        const wchar_t* targetClass = target.GetClassName();
        // Equal names are accepted first, so an attribute and a target that both name the generic
        // class give no finding.
        if (SameName(primary != nullptr ? primary->ClassName.c_str() : nullptr, targetClass)) break;
        // The generic class says nothing about the objects the attribute holds.
        if (SameName(targetClass, CCSClass::kGenericClassName)) {
            list.AddReport(CheckMessageId::RouteClassTypeUnknown, location, GetName());
        } else {
            list.AddReport(CheckMessageId::RouteClassMismatch, location, GetName());
        }
        break;
    }
    case AttributeTypeReal: {
        const wchar_t* targetQuantityType = target.GetQuantityTypeName();
        if (SameName(GetQuantityType(), targetQuantityType)) break;
        // Two different quantity types with one base are reported only when warnings are shown.
        // Without a common base, or without a store to look them up in, the mismatch is reported
        // whatever the flag.
        if (!HaveSameBaseType(GetClassStore(), GetQuantityType(), targetQuantityType)) {
            list.AddReport(CheckMessageId::RouteFundamentalQuantityTypeMismatch, location, GetName());
        } else if (showWarnings) {
            list.AddReport(CheckMessageId::RouteQuantityTypesNotSynchronised, location, GetName());
        }
        break;
    }
    // For the other types it is enough that the types agree.
    default: break;
    }
}
