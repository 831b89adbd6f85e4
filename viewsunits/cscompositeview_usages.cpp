/*
 * Answers where-used questions about the view and collects the answers in the caller's CUsageInfo.
 * A class is compared with the view's own class, class views are reached through the bindings, and
 * questions about routes, enumerations and quantity types are passed to the attributes.
 */
#include "viewsunits/cscompositeview.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/textref.h"
#include "globalinclude/usageinfo.h"
#include "platform/format.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"

#include <string>

namespace {

constexpr wchar_t kImplementedBy[] = L"The class is implemented by composite view %ls";
constexpr wchar_t kUsedByClassView[] = L"The Composite View is used by Class View %ls";

} // namespace

void CCSCompositeView::AddClassUsage(const CCSClass& looked, CUsageInfo& usages) const
{
    if (GetViewClass() != &looked) return;
    usages.AddUsage(GetLocation(), GetName(), vx::Format(kImplementedBy, GetName()));
}

void CCSCompositeView::FindUsages(CUsageInfo& usages) const
{
    if (store_ == nullptr) return;
    // The hidden node views are listed only when the log shows everything.
    const bool showHidden = CVXBXRModule::Instance().GetLogThreshold() == LogSeverity::Trace;
    // A binding leads to its class view by name: its primary gives the name and the store finds
    // the item. A binding without a primary, or one naming a class view the store does not hold,
    // is passed over.
    for (const CCSClassViewBinding* binding : bindings_) {
        const COMClassViewBinding* primary = binding->GetPrimaryDefinition();
        const CCSClassView* classView =
            primary != nullptr ? store_->FindItem<CCSClassView>(primary->ClassViewName.c_str()) : nullptr;
        if (classView == nullptr) continue;
        const COMClassView* viewPrimary = classView->GetPrimaryDefinition();
        // A class view whose primary has a parent GUID is a hidden node view; one without a
        // primary is still listed.
        if (!showHidden && viewPrimary != nullptr && !viewPrimary->ParentViewGUID.IsNull()) continue;
        usages.AddUsage(GetLocation(), classView->GetName(), vx::Format(kUsedByClassView, classView->GetName()),
                        ItemClassView);
    }
}

void CCSCompositeView::FindRouteUsages(const CCSClassAttribute& attribute, const wchar_t* attributeName,
                                       CUsageInfo& usages) const
{
    // Routes are resolved from the view's class, so without it no route can be followed.
    CCSClass* viewClass = GetViewClass();
    if (viewClass == nullptr) return;
    for (const auto& item : attributes_) item->AddRouteUsage(attribute, attributeName, usages, viewClass);
}

void CCSCompositeView::FindEnumerationUsages(const wchar_t* enumerationName, CUsageInfo& usages) const
{
    if (GetViewClass() == nullptr) return;
    for (const auto& attribute : attributes_) attribute->AddEnumerationUsage(enumerationName, usages);
}

// Unlike the enumeration search, this one also runs for a view whose class is not found.
void CCSCompositeView::FindQuantityTypeUsages(const wchar_t* quantityTypeName, CUsageInfo& usages) const
{
    for (const auto& attribute : attributes_) attribute->AddQuantityTypeUsage(quantityTypeName, usages);
}
