#include "viewsunits/csclassviewattribute.h"

#include "globalinclude/stringhelpers.h"
#include "globalinclude/usageinfo.h"
#include "platform/format.h"
#include "viewsunits/csclassview.h"

namespace {

constexpr wchar_t kClassViewUsage[] = L"The Class View is used in %ls";

} // namespace

void CCSClassViewAttribute::FindUsages(CUsageInfo& usages) const
{
    if (view_ != nullptr) view_->FindMappedAttributeUsages(GetName(), usages);
}

// The usage names the public view the attribute finally belongs to, which is
// what the user can open, also for an attribute of a hidden node view.
void CCSClassViewAttribute::FindClassViewUsages(const wchar_t* classViewName, CUsageInfo& usages) const
{
    const COMClassViewAttribute* primary = GetPrimaryDefinition();
    if (primary == nullptr || !StringEqualNoCase(primary->ClassViewName.c_str(), classViewName)) return;
    CLocationObject location;
    GetLocation(location, kTypeColumn);
    usages.AddUsage(location, GetName(), vx::Format(kClassViewUsage, location.constructName));
}
