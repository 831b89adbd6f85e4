#include "classstore/allitemkinds.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/classstorehost.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/csuom.h"

#include <memory>
#include <vector>

namespace {

template <class Child>
void TellEach(const CVXClassStore& store, IClassStoreHost& host, const std::vector<Child*>& children)
{
    for (const Child* child : children) host.OnItemRemoved(child->GetType(), store.HandleOf(*child));
}

template <class Child>
void TellEach(const CVXClassStore& store, IClassStoreHost& host, const std::vector<std::unique_ptr<Child>>& children)
{
    for (const auto& child : children) host.OnItemRemoved(child->GetType(), store.HandleOf(*child));
}

// The items that leave with their owner: a view of the owner keeps none of
// them alive, so a view showing one of them is told as well.
void TellSubItems(const CVXClassStore& store, IClassStoreHost& host, const CCSBase& item)
{
    switch (item.GetType()) {
    case ItemClass: {
        const auto& owner = static_cast<const CCSClass&>(item);
        TellEach(store, host, owner.GetOwnAttributes());
        TellEach(store, host, owner.GetRoleAttributes());
        break;
    }
    case ItemClassView: {
        std::vector<CCSClassViewAttribute*> attributes;
        static_cast<const CCSClassView&>(item).GetAttributes(attributes);
        TellEach(store, host, attributes);
        break;
    }
    case ItemCompositeView: {
        std::vector<CCSCompositeViewAttribute*> attributes;
        static_cast<const CCSCompositeView&>(item).GetAttributes(attributes);
        TellEach(store, host, attributes);
        break;
    }
    case ItemQuantityType: TellEach(store, host, static_cast<const CCSQuantityType&>(item).GetOwnUOMs()); break;
    default: break;
    }
}

} // namespace

void CVXClassStore::TellRemoved(const CCSBase& item) const
{
    if (host_ == nullptr) return;
    host_->OnItemRemoved(item.GetType(), HandleOf(item));
    TellSubItems(*this, *host_, item);
}

void CVXClassStore::TellRemoved(const COMVXClassLibrary& library) const
{
    if (host_ != nullptr) host_->OnItemRemoved(ItemLibrary, HandleOf(library));
}
