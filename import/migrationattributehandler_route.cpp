/*
 * Turns the route of a migrated attribute into a mapping between a class view attribute and a
 * composite view attribute. SetElementValue calls TranslateRoute when there is a service, then
 * MapRoute, which finds or makes the composite view attribute, maps the pair in the binding and
 * evens out their quantity types. The code relies on Begin having set the view and attribute, and
 * on SetElementValue having checked that there is a composite view.
 */
#include "import/migrationattributehandler.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/editresult.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/textref.h"
#include "globalinclude/vxbxrmodule.h"
#include "import/migrationservice.h"
#include "import/vxclassviewmigrationcontext.h"
#include "platform/errorinfo.h"
#include "platform/nocase.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/route.h"

#include <vector>

std::wstring MigrationAttributeHandler::TranslateRoute(const std::wstring& route)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    // The text has no line end; when the service answers, one of the messages below completes the
    // line.
    module.LogMessage(LogSeverity::Detail, L"    Mapping Route = \"%ls\"   ", route);
    // The three counters narrow down: every query, every answer with text, every answer that
    // differs by more than case. Three routes, one unknown, one returned unchanged and one
    // changed, count 3, 2 and 1.
    ++counters_.queried;
    vx::com::Bstr translated;
    const HRESULT asked = context_.service->TranslateRoute(
        vx::com::Bstr(CompositeClassName(*context_.compositeView)), vx::com::Bstr(route), &translated);
    // A failed query is shown, but the import goes on with the route as it was.
    if (Failed(asked)) {
        ShowServiceError(asked, context_.owner);
        return route;
    }
    const std::wstring_view found = translated.View();
    if (found.empty()) {
        module.LogMessage(LogSeverity::Detail, L"    No Translated Route Found\n");
        return route;
    }
    ++counters_.found;
    if (vx::EqualNoCase(found, route)) {
        module.LogMessage(LogSeverity::Detail, L"    Queried Route Found = \" %ls \" \n", found);
    } else {
        module.LogMessage(LogSeverity::Detail, L"    Translated Route Found = \" %ls \" \n", found);
        ++counters_.translated;
    }
    // The service's spelling is returned even when only the case differs. It is copied because the
    // view points into the Bstr, which ends with this method.
    return std::wstring(found);
}

HRESULT MigrationAttributeHandler::MapRoute(const std::wstring& route)
{
    CCSCompositeViewAttribute* target = FindRouteAttribute(route);
    if (target == nullptr) target = MakeRouteAttribute(route);
    if (target == nullptr) return E_FAIL;
    // Must be set before ExchangeQuantityTypes, which reads it; EndElement needs it later for the
    // enumeration name.
    routeAttribute_ = target;
    CCSCompositeView& compositeView = *context_.compositeView;
    CCSClassViewBinding* binding = view_->FindBinding(compositeView);
    if (binding == nullptr) binding = view_->CreateViewBinding(&compositeView, nullptr);
    // Without a binding the composite view attribute remains, but nothing is mapped, no quantity
    // type is exchanged and the import continues.
    if (binding == nullptr) return S_OK;
    // The mapping joins the two by name, so the class view attribute must have its name by now; it
    // comes from the element's attributes, which a parser reports before any child element.
    AllowRefusal(binding->SetMapping(attribute_->GetName(), target->GetName()));
    ExchangeQuantityTypes(route);
    return S_OK;
}

CCSCompositeViewAttribute* MigrationAttributeHandler::FindRouteAttribute(const std::wstring& route) const
{
    std::vector<CCSCompositeViewAttribute*> attributes;
    context_.compositeView->GetAttributes(attributes);
    for (CCSCompositeViewAttribute* attribute : attributes) {
        // The first match in the view's order wins, so a route that several attributes share
        // always leads to the same one.
        if (vx::EqualNoCase(TextRef(attribute->GetRoute()).view(), route)) return attribute;
    }
    return nullptr;
}

CCSCompositeViewAttribute* MigrationAttributeHandler::MakeRouteAttribute(const std::wstring& route)
{
    // The new attribute takes the name and type the class view attribute has at this moment. Later
    // changes are not carried over, which is why EndElement supplies the enumeration name.
    CCSCompositeViewAttribute* made = context_.compositeView->AppendAttribute(attribute_->GetName());
    if (made == nullptr) return nullptr;
    AllowRefusal(made->SetDataType(attribute_->GetDataType()));
    if (!route.empty()) AllowRefusal(made->SetRoute(route.c_str()));
    return made;
}

// The class view attribute and the composite view attribute it is mapped to
// are to measure the same quantity: whichever has a quantity type lends it to
// the other, else the class attribute at the end of the route gives it.
void MigrationAttributeHandler::ExchangeQuantityTypes(const std::wstring& route)
{
    // Both values are copied before any edit, so the two tests below judge the state at the start.
    // With none here and "Length" on the mapped attribute, this one takes "Length"; when both have
    // a type, each keeps its own.
    const std::wstring own(TextRef(attribute_->GetQuantityType()).view());
    const std::wstring mapped(TextRef(routeAttribute_->GetQuantityType()).view());
    if (own.empty() && !mapped.empty()) AllowRefusal(attribute_->SetQuantityType(mapped.c_str()));
    if (!own.empty() && mapped.empty()) AllowRefusal(routeAttribute_->SetQuantityTypeName(own.c_str()));
    // Read again instead of testing the copy: the edit above may have filled it, or may have been
    // refused, and then the route's own quantity type is tried.
    if (!TextRef(attribute_->GetQuantityType()).view().empty()) return;
    const std::wstring resolved = ResolvedQuantityType(route);
    if (resolved.empty()) return;
    AllowRefusal(attribute_->SetQuantityType(resolved.c_str()));
    AllowRefusal(routeAttribute_->SetQuantityTypeName(resolved.c_str()));
}

// A route that does not parse or resolve simply gives no quantity type; its
// reason is not the import's failure and is not left on the thread.
std::wstring MigrationAttributeHandler::ResolvedQuantityType(const std::wstring& route) const
{
    CCSClass* start = context_.store.FindClass(CompositeClassName(*context_.compositeView).c_str());
    if (start == nullptr) return {};
    CRoute parsed;
    // The order matters: only a parsed route can be resolved, and the count test keeps the index
    // of the last step below from falling under zero.
    if (Failed(parsed.Parse(route.c_str())) || parsed.GetCount() == 0 || Failed(parsed.Resolve(start))) {
        vx::com::SetErrorInfo(nullptr);
        return {};
    }
    // Only the last step counts: in a route of three steps it is the one at index 2.
    const CCSClassAttribute* reached = parsed[parsed.GetCount() - 1].reachedAttribute;
    if (reached == nullptr || reached->IsRoleAttribute()) return {};
    return std::wstring(TextRef(reached->GetQuantityTypeName()).view());
}
