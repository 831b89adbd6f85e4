#include "app/output/resultlistopen.h"

#include "shell/imainframeservices.h"
#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csitemtype.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/locationobject.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"

namespace {

template <class T>
ItemPtr Found(const CVXClassStore& store, const CLocationObject& location)
{
    T* item = store.FindItem<T>(location.constructName.c_str());
    return item != nullptr ? ItemPtr(item) : ItemPtr();
}

// The item to open for the location; none for a kind without one.
ItemPtr LookUp(const CVXClassStore& store, const CLocationObject& location)
{
    switch (location.kind) {
    case ItemClass:
    case ItemAttribute: return Found<CCSClass>(store, location);
    case ItemAssociation: return Found<CCSAssociation>(store, location);
    case ItemEnumeration:
    case ItemEnumerationOption: return Found<CCSEnumeration>(store, location);
    case ItemCompositeView:
    case ItemCompositeViewAttribute: return Found<CCSCompositeView>(store, location);
    case ItemClassView:
    case ItemClassViewAttribute: return Found<CCSClassView>(store, location);
    default: return {};
    }
}

// A part inside an item is shown in the item's form, which then selects it.
bool OpensAForm(std::int32_t kind)
{
    return kind == ItemAttribute || kind == ItemCompositeViewAttribute || kind == ItemClassViewAttribute ||
           kind == ItemEnumerationOption;
}

} // namespace

void OpenResultLocation(IMainFrameServices& services, const CLocationObject& location)
{
    const CVXClassStore* store = services.GetActiveStore();
    if (store == nullptr) return;
    const ItemPtr item = LookUp(*store, location);
    if (std::holds_alternative<std::monostate>(item)) return;
    services.ShowItemProperties(location.kind, item);
    if (OpensAForm(location.kind)) services.LocateItem(location.kind, location);
}
