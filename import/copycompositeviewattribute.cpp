#include "import/importviewcopies.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/editresult.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "import/importcommonproperties.h"
#include "platform/errorinfo.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/route.h"

namespace {

// The enumeration, class or quantity type names of the type, as the source
// gives them: the first two from its primary, the quantity type from its
// editable definition when set, else from the primary.
void CopyTypeNames(const CCSCompositeViewAttribute& source, CCSCompositeViewAttribute& target, AttributeType type)
{
    const COMCompositeViewAttribute* primary = source.GetPrimaryDefinition();
    switch (type) {
    case AttributeTypeEnumeration:
        if (primary != nullptr) AllowRefusal(target.SetEnumName(primary->EnumName.c_str()));
        break;
    case AttributeTypeObject:
        if (primary != nullptr) AllowRefusal(target.SetClassName(primary->ClassName.c_str()));
        break;
    case AttributeTypeReal: AllowRefusal(target.SetQuantityTypeName(source.GetQuantityType())); break;
    default: break;
    }
}

// The class the view is built on, in the target's own store.
CCSClass* ViewClass(const CCSCompositeViewAttribute& attribute)
{
    const CCSCompositeView* view = attribute.GetCompositeView();
    const COMCompositeView* primary = view != nullptr ? view->GetPrimaryDefinition() : nullptr;
    const CVXClassStore* store = attribute.GetClassStore();
    if (primary == nullptr || store == nullptr || primary->ClassName.IsEmpty()) return nullptr;
    return store->FindClass(primary->ClassName.c_str());
}

// The class attribute the route reaches from the view's class; null when the
// route does not parse or resolve. A copied route is not checked here, so its
// failure leaves nothing on the thread: the check reports it later.
const CCSClassAttribute* RouteTarget(const CCSCompositeViewAttribute& attribute)
{
    CCSClass* start = ViewClass(attribute);
    if (start == nullptr) return nullptr;
    const vx::com::ComPtr<vx::com::IErrorInfo> earlier = vx::com::GetErrorInfo();
    CRoute route;
    const bool reached = Succeeded(route.Parse(attribute.GetRoute())) && route.GetCount() > 0 &&
                         Succeeded(route.Resolve(start));
    vx::com::SetErrorInfo(earlier);
    return reached ? route[route.GetCount() - 1].reachedAttribute : nullptr;
}

// The class attribute at the end of the route knows the working store's names
// better than the source: of the same data type, it gives its own.
void RefineFromRoute(CCSCompositeViewAttribute& target)
{
    if (IsEmptyText(target.GetRoute())) return;
    const CCSClassAttribute* reached = RouteTarget(target);
    if (reached == nullptr || reached->GetDataType() != target.GetDataType()) return;
    switch (target.GetDataType()) {
    case AttributeTypeEnumeration: AllowRefusal(target.SetEnumName(reached->GetEnumName())); break;
    case AttributeTypeObject: AllowRefusal(target.SetClassName(reached->GetClassName())); break;
    case AttributeTypeReal: AllowRefusal(target.SetQuantityTypeName(reached->GetQuantityTypeName())); break;
    default: break;
    }
}

} // namespace

void CopyCompositeViewAttribute(const CCSCompositeViewAttribute& source, CCSCompositeViewAttribute& target)
{
    CopyCommonProperties(source, target);
    AllowRefusal(target.SetMultiplicity(source.GetMultiplicity()));
    const AttributeType type = source.GetDataType();
    AllowRefusal(target.SetDataType(type));
    CopyTypeNames(source, target, type);
    if (!IsEmptyText(source.GetRoute())) AllowRefusal(target.SetRoute(source.GetRoute()));
    RefineFromRoute(target);
}
