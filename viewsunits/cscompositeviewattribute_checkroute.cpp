#include "viewsunits/cscompositeviewattribute.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/checkmessages.h"
#include "globalinclude/errortext.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/stringhelpers.h"
#include "platform/errorinfo.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/route.h"
#include "viewsunits/routewarning.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

// The description of the failure that the route left on the thread, taken off
// it so that no later error chains it.
std::wstring TakeRouteError()
{
    const vx::com::ComPtr<vx::com::IErrorInfo> info = vx::com::GetErrorInfo();
    if (!info) return std::wstring();
    return std::wstring(GetVXErrorDescription(info->GetDescription()).View());
}

} // namespace

// A route failure that only carries a doubtful condition value reports its
// warning whatever the warnings flag; other warnings report nothing, and every
// other failure is an error.
void CCSCompositeViewAttribute::CheckRoute(CReportInfo& list, bool showWarnings) const
{
    const CLocationObject location = GetLocation(kRouteColumn);
    const wchar_t* text = GetRoute();
    if (IsEmptyText(text)) {
        if (showWarnings) list.AddReport(CheckMessageId::RouteNotSet, location, GetName());
        return;
    }
    const CCSCompositeView* view = GetCompositeView();
    CCSClass* viewClass = view != nullptr ? view->GetViewClass() : nullptr;
    if (viewClass == nullptr) return;
    CRoute route;
    if (Failed(route.Parse(text))) {
        list.AddReport(CheckMessageId::RouteNotParsed, location, GetName(), TakeRouteError());
        return;
    }
    if (Failed(route.Resolve(viewClass))) {
        const std::wstring description = TakeRouteError();
        if (!IsRouteWarning(description)) {
            list.AddReport(CheckMessageId::RouteNotResolved, location, GetName(), description);
            return;
        }
        constexpr auto kOptionMissing = CheckMessageId::ConditionalRouteOptionMissing;
        if (const std::optional<std::wstring> option =
                RouteWarningText(description, static_cast<std::int32_t>(kOptionMissing))) {
            list.AddReport(kOptionMissing, location, GetName(), *option);
        }
        return;
    }
    const bool vector = !IsScalar();
    const bool singleValued = route.IsSingleValued();
    if (!vector && !singleValued) list.AddReport(CheckMessageId::ScalarRouteToVector, location, GetName());
    if (vector && singleValued) list.AddReport(CheckMessageId::VectorRouteToScalar, location, GetName());
    if (route.GetCount() == 0) return;
    if (const CCSClassAttribute* target = route[route.GetCount() - 1].reachedAttribute) {
        CheckRouteTarget(list, showWarnings, *target);
    }
}
