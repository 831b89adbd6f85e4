/*
 * Reports where a composite view attribute uses an enumeration or a quantity type, and passes the
 * search for uses of the attribute itself to its view. The definitions searched are those whose
 * names follow a rename: the primary for enumerations, any definition for quantity types.
 */
#include "viewsunits/cscompositeviewattribute.h"

#include "classstore/anydefinitionnames.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/usageinfo.h"
#include "platform/format.h"
#include "viewsunits/cscompositeview.h"

namespace {

constexpr wchar_t kEnumerationUsage[] = L"The Enumeration is used as the type of Composite View attribute %ls::%ls";
constexpr wchar_t kQuantityTypeUsage[] = L"The Quantity Type is used as the type of attribute %ls::%ls";

} // namespace

void CCSCompositeViewAttribute::AddEnumerationUsage(const wchar_t* enumerationName, CUsageInfo& usages) const
{
    const COMCompositeViewAttribute* primary = GetPrimaryDefinition();
    // Names are compared without regard to case, so "COLOR" finds an attribute typed "Color".
    if (primary == nullptr || !StringEqualNoCase(primary->EnumName.c_str(), enumerationName)) return;
    const wchar_t* viewName = view_ != nullptr ? view_->GetName() : nullptr;
    usages.AddUsage(GetLocation(kTypeColumn), GetName(), vx::Format(kEnumerationUsage, viewName, GetName()));
}

void CCSCompositeViewAttribute::AddQuantityTypeUsage(const wchar_t* quantityTypeName, CUsageInfo& usages) const
{
    if (!AnyDefinitionNames(GetDefinitions(), &COMCompositeViewAttribute::QuantityType, quantityTypeName)) return;
    const wchar_t* viewName = view_ != nullptr ? view_->GetName() : nullptr;
    usages.AddUsage(GetLocation(kQuantityTypeColumn), GetName(), vx::Format(kQuantityTypeUsage, viewName, GetName()));
}

void CCSCompositeViewAttribute::FindUsages(CUsageInfo& usages) const
{
    // The view finds mappings by attribute name; an attribute without a view reports nothing.
    if (view_ != nullptr) view_->FindAttributeMappingUsages(GetName(), usages);
}
