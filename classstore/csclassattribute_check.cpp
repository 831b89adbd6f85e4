/*
 * Checks one own attribute and adds what it finds to the given report list, without changing the
 * attribute. Check drives the rest: name, type and default value are tested only when the
 * definitions are in the check scope, while the comparison with attributes of the same name runs
 * for every own attribute. A finding does not end the run, so one attribute can collect several
 * reports. The values tested are the effective ones from the getters, so a default value may come
 * from an extension while the type comes from the primary.
 */
#include "classstore/csclassattribute.h"

#include "classstore/checkscope.h"
#include "classstore/classlookup.h"
#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute_text.h"
#include "classstore/itemnamerules.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxcomexception.h"
#include "platform/variant.h"
#include "platform/vartype.h"
#include "viewsunits/csenumeration.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Whether the text converts to the variant type; a text that is no boolean
// raises, which counts as not converting.
bool ConvertsTo(const wchar_t* text, vx::com::VARTYPE type)
{
    // The converted value is thrown away; only whether the conversion succeeded matters.
    vx::com::Variant variant;
    try {
        return ConvertTextToVariant(variant, text, type);
    } catch (const VXComException&) {
        return false;
    }
}

// nan, inf and a text beyond the range, such as 1e999, read as numbers, but as
// none that a Real holds.
bool IsFiniteReal(const wchar_t* text)
{
    double value = 0.0;
    return ParseLocaleDouble(text, value) && std::isfinite(value);
}

// Whether the default value converts to the attribute's type. Types without a
// conversion accept any text; Binary, Date and Object take no default.
bool IsCoercibleDefault(AttributeType type, const wchar_t* text)
{
    // An attribute without a type lands in the default branch, so CheckType's report is not
    // followed by a second one about the default value. Integer is tested as VT_I4, a signed
    // 32-bit number.
    switch (type) {
    case AttributeTypeBinary:
    case AttributeTypeDate:
    case AttributeTypeObject: return false;
    case AttributeTypeBoolean: return ConvertsTo(text, vx::com::VT_BOOL);
    case AttributeTypeInteger: return ConvertsTo(text, vx::com::VT_I4);
    case AttributeTypeReal: return IsFiniteReal(text);
    default: return true;
    }
}

// The class an attribute belongs to: the owner of an own attribute, the class
// that shows a role attribute.
const CCSClass* HoldingClass(const CCSClassAttribute& attribute)
{
    // The class list also holds inherited attributes, so the owner found here can differ from the
    // class being checked.
    if (!attribute.IsRoleAttribute()) return attribute.GetOwnerClass();
    const CCSAssociation* association = attribute.GetAssociation();
    return association != nullptr ? association->GetRoleOwnerClass(attribute.GetRoleIndex()) : nullptr;
}

// Without a store no name can be resolved, so the enumeration counts as missing.
bool IsEnumerationDefined(const CVXClassStore* store, const wchar_t* name)
{
    return store != nullptr && store->FindItem<CCSEnumeration>(name) != nullptr;
}

} // namespace

void CCSClassAttribute::Check(CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force,
                              const std::vector<CCSClassAttribute*>& classAttributes) const
{
    // A role attribute reports nothing itself, but it stays in classAttributes, so an own
    // attribute of the same name still reports the clash.
    if (IsRoleAttribute()) return;
    if (IsInCheckScope(GetDefinitions(), library, force)) {
        // Filled by the validation with the reason, which goes into the report.
        std::wstring error;
        if (!ValidateAttributeName(GetName(), error)) {
            list.AddReport(CheckMessageId::InvalidName, GetLocation(ColumnName), GetName(), error);
        }
        CheckType(list, showWarnings);
        CheckDefaultValue(list, showWarnings);
    }
    // Outside the scope test on purpose of coverage: an attribute whose definitions are out of
    // scope is still compared with its namesakes.
    CheckOverrides(list, showWarnings, classAttributes);
}

void CCSClassAttribute::CheckType(CReportInfo& list, bool showWarnings) const
{
    // May be null; each branch below then reports a name that is set as missing instead of looking
    // it up.
    const CVXClassStore* store = GetClassStore();
    switch (GetDataType()) {
    case AttributeTypeNotSet: list.AddReport(CheckMessageId::AttributeTypeNotSet, GetLocation(ColumnType), GetName()); break;
    case AttributeTypeEnumeration:
        if (IsEmptyText(GetEnumName())) {
            list.AddReport(CheckMessageId::AttributeEnumerationNotSet, GetLocation(ColumnType), GetName());
        } else if (!IsEnumerationDefined(store, GetEnumName())) {
            list.AddReport(CheckMessageId::AttributeEnumerationMissing, GetLocation(ColumnType), GetName(), GetEnumName());
        }
        break;
    case AttributeTypeObject:
        if (IsEmptyText(GetClassName())) {
            list.AddReport(CheckMessageId::AttributeObjectWithoutClass, GetLocation(ColumnType), GetName());
        } else if (store == nullptr || FindClassForCheck(*store, GetClassName()) == nullptr) {
            list.AddReport(CheckMessageId::AttributeClassMissing, GetLocation(ColumnType), GetName(), GetClassName());
        }
        break;
    case AttributeTypeReal:
        if (IsEmptyText(GetQuantityTypeName())) {
            // A Real without a quantity type is allowed, so this is reported only when warnings
            // are wanted; a name that cannot be found is reported regardless.
            if (showWarnings) list.AddReport(CheckMessageId::AttributeRealWithoutQuantityType, GetLocation(ColumnQuantityType), GetName());
        } else if (store == nullptr || store->FindQuantityType(GetQuantityTypeName()) == nullptr) {
            list.AddReport(CheckMessageId::AttributeQuantityTypeMissing, GetLocation(ColumnQuantityType), GetName(), GetQuantityTypeName());
        }
        break;
    default: break;
    }
}

void CCSClassAttribute::CheckDefaultValue(CReportInfo& list, bool) const
{
    const wchar_t* value = GetDefaultValue();
    // No default value is valid for each type, even those that accept none: an Object attribute
    // with the text "x" is reported, one with empty text is not.
    if (IsEmptyText(value)) return;
    if (!IsCoercibleDefault(GetDataType(), value)) {
        list.AddReport(CheckMessageId::AttributeDefaultNotCoercible, GetLocation(ColumnDefaultValue), GetName());
    }
}

void CCSClassAttribute::CheckOverrides(CReportInfo& list, bool,
                                       const std::vector<CCSClassAttribute*>& classAttributes) const
{
    // Needed before the loop: an own attribute without a class has a null holder, and two null
    // holders would compare as the same class.
    if (ownerClass_ == nullptr) return;
    for (const CCSClassAttribute* other : classAttributes) {
        // Names match without regard to case. If "Size", "SIZE" and "size" are own attributes of
        // one class, each meets two others and adds two reports, six when all three are checked.
        if (other == this || !StringEqualNoCase(other->GetName(), GetName())) continue;
        if (HoldingClass(*other) == ownerClass_) {
            list.AddReport(CheckMessageId::AttributeDefinedMultipleTimes, GetLocation(ColumnName), GetName());
            // A second attribute in the same class is a duplicate, not an override, so the
            // comparisons below do not apply to it.
            continue;
        }
        if (other->IsCloneFixed() != IsCloneFixed()) {
            list.AddReport(CheckMessageId::OverrideCloneFixedInconsistent, GetLocation(ColumnCloneFixed), GetName());
        }
        if (other->GetDataType() != GetDataType()) list.AddReport(CheckMessageId::OverrideTypeInconsistent, GetLocation(ColumnType), GetName());
        // This attribute's type alone picks which reference is compared, even when the types
        // differ, so one pair can add both a type report and a reference report.
        const AttributeType type = GetDataType();
        if (type == AttributeTypeEnumeration && !StringEqualNoCase(other->GetEnumName(), GetEnumName())) {
            list.AddReport(CheckMessageId::OverrideEnumerationInconsistent, GetLocation(ColumnType), GetName());
        } else if (type == AttributeTypeObject && !StringEqualNoCase(other->GetClassName(), GetClassName())) {
            list.AddReport(CheckMessageId::OverrideClassInconsistent, GetLocation(ColumnType), GetName());
        } else if (type == AttributeTypeReal &&
                   !StringEqualNoCase(other->GetQuantityTypeName(), GetQuantityTypeName())) {
            list.AddReport(CheckMessageId::OverrideQuantityTypeInconsistent, GetLocation(ColumnQuantityType), GetName());
        }
    }
}
