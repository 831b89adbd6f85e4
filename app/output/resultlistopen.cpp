#include "app/output/resultlistopen.h"

#include "shell/imainframeservices.h"
#include "shell/itemkindtable.h"
#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/kindlist.h"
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

// The constructs a result row opens; a row of an attribute or option opens
// the item that holds it.
using ResultConstructs = KindList<CCSClass, CCSAssociation, CCSEnumeration, CCSCompositeView, CCSClassView>;

// The item to open for the location; none for a kind without one.
ItemPtr LookUp(const CVXClassStore& store, const CLocationObject& location)
{
    const ItemKindRow* row = FindKindRow(location.kind);
    const ItemKindRow* construct = row != nullptr ? FindKindRow(row->owner) : nullptr;
    ItemPtr item;
    if (construct == nullptr) return item;
    ForEachKind(ResultConstructs{}, [&]<class T>(KindTag<T>) {
        if (construct->item == kItemSlot<T>) item = Found<T>(store, location);
    });
    return item;
}

// A part inside an item is shown in the item's form, which then selects it.
bool OpensAForm(std::int32_t kind)
{
    const ItemKindRow* row = FindKindRow(kind);
    return row != nullptr && row->owner != kind;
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
