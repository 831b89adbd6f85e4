#include "viewsunits/cscompositeviewattribute.h"

#include "classstore/csclassattribute.h"
#include "globalinclude/containsnocase.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "globalinclude/usageinfo.h"
#include "platform/errorinfo.h"
#include "platform/format.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/route.h"

#include <cstddef>
#include <string_view>

namespace {

constexpr wchar_t kRouteUsage[] = L"The %ls is used as part of the route of Composite View attribute %ls::%ls";

bool ReachesAttribute(const CRoute& route, const CCSClassAttribute& attribute)
{
    for (std::size_t i = 0; i < route.GetCount(); ++i) {
        if (route[i].reachedAttribute == &attribute) return true;
    }
    return false;
}

} // namespace

void CCSCompositeViewAttribute::AddRouteUsage(const CCSClassAttribute& attribute, const wchar_t* attributeName,
                                              CUsageInfo& usages, CCSClass* startClass) const
{
    const wchar_t* text = GetRoute();
    if (IsEmptyText(text)) return;
    // Spares the parse of routes that cannot name the attribute.
    if (attributeName != nullptr && !ContainsNoCase(text, attributeName)) return;
    // Usage queries report no route failure: the thread keeps the error it had.
    const vx::com::ComPtr<vx::com::IErrorInfo> earlier = vx::com::GetErrorInfo();
    CRoute route;
    const bool parsed = Succeeded(route.Parse(text));
    // A failed resolve keeps what the steps before the failure reached.
    if (parsed) (void)route.Resolve(startClass);  // failures are the check's to report
    vx::com::SetErrorInfo(earlier);
    if (!parsed || !ReachesAttribute(route, attribute)) return;
    const wchar_t* viewName = view_ != nullptr ? view_->GetName() : nullptr;
    const wchar_t* kind = attribute.IsRoleAttribute() ? L"Association" : L"Attribute";
    usages.AddUsage(GetLocation(kRouteColumn), GetName(), vx::Format(kRouteUsage, kind, viewName, GetName()));
}
