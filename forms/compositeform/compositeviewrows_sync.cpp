/*
 * Brings a composite view attribute into line with a class attribute, along one of two paths. The
 * Synchronize functions start from a dragged class row and write its properties and a route built
 * from its chain. SynchroniseWithClassAttribute starts from the route already stored, parses it,
 * resolves it against the view's class and takes multiplicity and type from what it reaches. On
 * that second path the first step that fails warns the user and ends the run before anything is
 * written.
 */
#include "forms/compositeform/compositeviewrows_sync.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/editresult.h"
#include "classstore/vxclassstore.h"
#include "forms/compositeform/compositeviewrows.h"
#include "globalinclude/errortext.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "globalinclude/userpromptregistry.h"
#include "platform/errorinfo.h"
#include "platform/format.h"
#include "platform/nocase.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/route.h"

#include <cstddef>

namespace {

constexpr wchar_t kSynchroniseRouteNotSet[] = L"Cannot synchronise because Route has not been set";
constexpr wchar_t kSynchroniseRouteNotParsed[] = L"Failed to parse route - %ls";
constexpr wchar_t kSynchroniseViewClassMissing[] = L"Cannot find class associated with the Composite View";
constexpr wchar_t kSynchroniseRouteNotResolved[] = L"Failed to resolve the route - %ls";

bool IsCompositeRouteStepMany(const wchar_t* multiplicity)
{
    // Multiplicity is compared as text: "n" and "N" count as many, and other texts such as "1"
    // count as single.
    return vx::EqualNoCase(TextRef(multiplicity).view(), L"n");
}

void WarnSynchronise(const std::wstring& text)
{
    UserPromptRegistry::Current().Ask({text, {}, PromptIcon::Warning, PromptButtons::Ok});
}

// The description of the route's failure, taken off the thread.
std::wstring TakeSynchroniseError()
{
    const vx::com::ComPtr<vx::com::IErrorInfo> info = vx::com::GetErrorInfo();
    // Without an error object the text is empty, and the warning simply ends after its dash.
    if (!info) return std::wstring();
    return std::wstring(GetVXErrorDescription(info->GetDescription()).View());
}

} // namespace

std::wstring BuildRouteFromRow(const std::vector<CCSClassAttribute*>& chain)
{
    std::wstring route;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (i != 0) route += L'.';
        route += TextRef(chain[i]->GetName()).view();
        // A many step in the middle must pick one element for the route to go on, while a many
        // step at the end stands for all of them. Pumps (n), Motor (1), Bearings (n) becomes
        // "Pumps(1).Motor.Bearings(*)".
        if (IsCompositeRouteStepMany(chain[i]->GetMultiplicity())) route += i + 1 < chain.size() ? L"(1)" : L"(*)";
    }
    return route;
}

void SynchronizeType(CCSCompositeViewAttribute& target, const CCSClassAttribute& source)
{
    // SynchronizeAll has already made this test, but this function and SynchronizeRoute repeat it
    // because each can also be called alone.
    if (!target.AllDefinitionsEditable()) return;
    const AttributeType type = source.GetDataType();
    if (type == AttributeTypeObject) {
        AllowRefusal(target.SetClassName(source.GetClassName()));
    } else if (type == AttributeTypeEnumeration) {
        AllowRefusal(target.SetEnumName(source.GetEnumName()));
    } else {
        AllowRefusal(target.SetDataType(type));
        if (type == AttributeTypeReal) AllowRefusal(target.SetQuantityTypeName(source.GetQuantityTypeName()));
    }
}

void SynchronizeRoute(CCSCompositeViewAttribute& target, const ClassRowDrop& drop)
{
    if (!target.AllDefinitionsEditable()) return;
    AllowRefusal(target.SetRoute(BuildRouteFromRow(drop.chain).c_str()));
}

void SynchronizeAll(CCSCompositeViewAttribute& target, const ClassRowDrop& drop)
{
    const CCSClassAttribute* source = drop.Dragged();
    if (source == nullptr || !target.AllDefinitionsEditable()) return;
    // A name already given is kept, while type, route, multiplicity and description are
    // overwritten.
    if (IsEmptyText(target.GetName())) AllowRefusal(target.SetName(source->GetName()));
    SynchronizeType(target, *source);
    SynchronizeRoute(target, drop);
    // The dragged attribute's own multiplicity agrees with the route just built: many steps before
    // it are pinned to "(1)", so only the last step can stand for several elements.
    AllowRefusal(target.SetMultiplicity(source->GetMultiplicity()));
    AllowRefusal(target.SetDescription(source->GetDescription()));
}

std::wstring RouteMultiplicity(const CRoute& resolved)
{
    for (std::size_t i = 0; i < resolved.GetCount(); ++i) {
        // One "*" anywhere makes the whole route many: "Pumps(*).Motor" gives "n" even though each
        // pump has a single motor.
        if (resolved[i].index.view() == L"*") return L"n";
    }
    if (resolved.GetCount() == 0) return L"1";
    const CRouteSegment& last = resolved[resolved.GetCount() - 1];
    // An index other than "*" picks one element, so "Bearings(2)" gives "1" although Bearings
    // itself is many.
    if (!IsEmptyText(last.index.c_str())) return L"1";
    if (!IsEmptyText(last.lhs.c_str())) {
        // When the last segment has a left-hand side, the text on its right decides, and the
        // multiplicity of the reached attribute is not looked at.
        return TextRef(last.rhs).view().find(L'*') != std::wstring_view::npos ? L"n" : L"1";
    }
    const CCSClassAttribute* reached = last.reachedAttribute;
    // With no index at all the attribute decides: a plain "Bearings" gives "n" if it is many. A
    // route that reached no attribute counts as single.
    return reached != nullptr && IsCompositeRouteStepMany(reached->GetMultiplicity()) ? L"n" : L"1";
}

void SynchroniseWithClassAttribute(CCSCompositeViewAttribute& attribute)
{
    const wchar_t* routeText = attribute.GetRoute();
    if (IsEmptyText(routeText)) {
        WarnSynchronise(kSynchroniseRouteNotSet);
        return;
    }
    CRoute route;
    if (Failed(route.Parse(routeText))) {
        WarnSynchronise(vx::Format(kSynchroniseRouteNotParsed, TakeSynchroniseError()));
        return;
    }
    const CCSCompositeView* view = attribute.GetCompositeView();
    const COMCompositeView* primary = view != nullptr ? view->GetPrimaryDefinition() : nullptr;
    CVXClassStore* store = attribute.GetClassStore();
    CCSClass* viewClass =
        primary != nullptr && store != nullptr ? store->FindClass(primary->ClassName.c_str()) : nullptr;
    if (viewClass == nullptr) {
        WarnSynchronise(kSynchroniseViewClassMissing);
        return;
    }
    if (Failed(route.Resolve(viewClass))) {
        WarnSynchronise(vx::Format(kSynchroniseRouteNotResolved, TakeSynchroniseError()));
        return;
    }
    // Must wait until the route is resolved, because RouteMultiplicity may read the attribute that
    // the last segment reached.
    AllowRefusal(attribute.SetMultiplicity(RouteMultiplicity(route).c_str()));
    const CCSClassAttribute* reached = route.GetCount() != 0 ? route[route.GetCount() - 1].reachedAttribute : nullptr;
    // When the last segment reached no class attribute, only the multiplicity is updated and the
    // type stays as it was.
    if (reached == nullptr) return;
    const AttributeType type = reached->GetDataType();
    AllowRefusal(attribute.SetDataType(type));
    if (type == AttributeTypeEnumeration) AllowRefusal(attribute.SetEnumName(reached->GetEnumName()));
    if (type == AttributeTypeObject) AllowRefusal(attribute.SetClassName(reached->GetClassName()));
    if (type == AttributeTypeReal) {
        AllowRefusal(attribute.SetQuantityTypeName(reached->GetQuantityTypeName()));
    } else {
        // Clears a quantity type left over from an earlier Real type.
        AllowRefusal(attribute.SetQuantityTypeName(nullptr));
    }
}
