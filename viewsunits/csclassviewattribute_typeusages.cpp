/*
 * Reports a class view attribute as a user of an enumeration or a quantity type. An enumeration
 * counts when the primary definition names it. A quantity type counts as soon as one definition
 * names it, even if a later definition overrides that value. An attribute gives at most one usage
 * per call, however many of its definitions match.
 */
#include "classstore/anydefinitionnames.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/usageinfo.h"
#include "platform/format.h"
#include "viewsunits/csclassviewattribute.h"

namespace {

constexpr wchar_t kEnumerationUsage[] = L"The Enumeration is used as the type of Class View attribute %ls::%ls";
constexpr wchar_t kQuantityTypeUsage[] = L"The Quantity Type is used as the type of Class View attribute %ls::%ls";

// The usage names the public view and the path of node attribute names down to
// the attribute, as its location does.
void AddTypeUsage(const CCSClassViewAttribute& attribute, const wchar_t* text, std::int32_t column,
                  CUsageInfo& usages)
{
    CLocationObject location;
    attribute.GetLocation(location, column);
    // With the constructName "V" and the subName "A.B" the text ends in "V::A.B", while the usage
    // itself carries the plain attribute name "B".
    usages.AddUsage(location, attribute.GetName(), vx::Format(text, location.constructName, location.subName));
}

} // namespace

void CCSClassViewAttribute::FindEnumerationUsages(const wchar_t* enumerationName, CUsageInfo& usages) const
{
    const COMClassViewAttribute* primary = GetPrimaryDefinition();
    if (primary == nullptr || !StringEqualNoCase(primary->EnumName.c_str(), enumerationName)) return;
    AddTypeUsage(*this, kEnumerationUsage, kTypeColumn, usages);
}

void CCSClassViewAttribute::FindQuantityTypeUsages(const wchar_t* quantityTypeName, CUsageInfo& usages) const
{
    if (!AnyDefinitionNames(GetDefinitions(), &COMClassViewAttribute::QuantityType, quantityTypeName)) return;
    AddTypeUsage(*this, kQuantityTypeUsage, kQuantityTypeColumn, usages);
}
