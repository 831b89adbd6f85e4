/*
 * Checks the attribute's name, its namesakes and the items its type refers to, and adds the
 * findings to the report list. Check does this only when the definitions are in scope, then goes
 * on to CheckMappings in either case. Findings are placed at the form column they concern, so a
 * location is built for the name, the type and the quantity type before reporting.
 */
#include "viewsunits/csclassviewattribute.h"

#include "classstore/checkscope.h"
#include "classstore/itemnamerules.h"
#include "classstore/mergedcustomproperty.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/stringhelpers.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csenumeration.h"

#include <string>
#include <vector>

namespace {

// A namesake marked "EnableTransfer" "False" is the transfer copy of a seeded
// attribute and may share the name, unless its view is disabled, where every
// namesake counts.
bool NamesakeCounts(const CCSClassViewAttribute& namesake, bool viewDisabled)
{
    return viewDisabled || !HasCustomPropertyValue(namesake, L"EnableTransfer", L"False");
}

} // namespace

void CCSClassViewAttribute::Check(CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library,
                                  bool force) const
{
    if (IsInCheckScope(GetDefinitions(), library, force)) {
        CLocationObject nameColumn;
        GetLocation(nameColumn, kNameColumn);
        std::wstring error;
        if (!ValidateAttributeName(GetName(), error)) {
            list.AddReport(CheckMessageId::ClassWarning, nameColumn, GetName(), error);
        }
        // Read once from the view, as it applies to all the namesakes compared below.
        const bool viewDisabled = view_ != nullptr && HasCustomPropertyValue(*view_, L"Disable", L"True");
        std::vector<CCSClassViewAttribute*> attributes;
        if (view_ != nullptr) view_->GetAttributes(attributes);
        for (const CCSClassViewAttribute* other : attributes) {
            // The attribute is itself in the view's list and is told apart by address, since its
            // name would match. Names differing only in case are namesakes.
            if (other == this || !StringEqualNoCase(other->GetName(), GetName())) continue;
            if (!NamesakeCounts(*other, viewDisabled)) continue;
            list.AddReport(CheckMessageId::AttributeDefinedMultipleTimes, nameColumn, GetName());
            // One report is enough: an attribute with three namesakes is still reported once.
            break;
        }
        CheckType(list, showWarnings);
    }
    CheckMappings(list, showWarnings, library, force);
}

void CCSClassViewAttribute::CheckType(CReportInfo& list, bool) const
{
    const CVXClassStore* store = GetClassStore();
    CLocationObject typeColumn;
    GetLocation(typeColumn, kTypeColumn);
    CLocationObject quantityTypeColumn;
    GetLocation(quantityTypeColumn, kQuantityTypeColumn);
    // Switches on the effective type, which an extension may supply, whereas the enumeration and
    // class view names come from the primary. An attribute made an Enumeration by an extension is
    // thus reported as not set when the primary names none.
    switch (GetDataType()) {
    case AttributeTypeNotSet: list.AddReport(CheckMessageId::AttributeTypeNotSet, typeColumn, GetName()); break;
    case AttributeTypeEnumeration:
        if (IsEmptyText(GetEnumName())) {
            list.AddReport(CheckMessageId::AttributeEnumerationNotSet, typeColumn, GetName());
        } else if (store == nullptr || store->FindItem<CCSEnumeration>(GetEnumName()) == nullptr) {
            list.AddReport(CheckMessageId::AttributeEnumerationMissing, typeColumn, GetName(), GetEnumName());
        }
        break;
    case AttributeTypeObject:
        if (IsEmptyText(GetClassViewName())) {
            list.AddReport(CheckMessageId::AttributeNodeWithoutClassView, typeColumn, GetName());
        } else if (GetReferencedClassView() == nullptr) {
            list.AddReport(CheckMessageId::AttributeClassViewMissing, typeColumn, GetName(), GetClassViewName());
        }
        break;
    case AttributeTypeReal:
        if (!IsEmptyText(GetQuantityType())) {
            if (store == nullptr || store->FindQuantityType(GetQuantityType()) == nullptr) {
                list.AddReport(CheckMessageId::AttributeQuantityTypeMissing, quantityTypeColumn, GetName(),
                               GetQuantityType());
            }
        } else if (!IsEmptyText(GetUnits())) {
            list.AddReport(CheckMessageId::AttributeUnitsWithoutQuantityType, quantityTypeColumn, GetName(),
                           GetUnits());
        }
        break;
    // The remaining types refer to no other item, so there is nothing to look up.
    default: break;
    }
}
