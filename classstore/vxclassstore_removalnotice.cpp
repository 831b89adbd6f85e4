/*
 * Handles what has to happen around an item leaving the store: the host is told, its id is erased,
 * and a class also leaves the reference index. Telling and forgetting ids walk the same set, the
 * item first and then its sub-items, so the host hears of the same items whose ids are dropped.
 * The walk reads type, id and children from the objects themselves, so these methods must run
 * while the item and its children are still alive.
 */
#include "classstore/allitemkinds.h"
#include "classstore/csclassattribute.h"
#include "classstore/itemidtable.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/classstorehost.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/csuom.h"

#include <memory>
#include <vector>

namespace {

// Two overloads, so that lists of plain pointers and lists of owning pointers are visited alike;
// an entry must not be null.
template <class Child, class Visit>
void VisitEach(const std::vector<Child*>& children, Visit& visit)
{
    for (const Child* child : children) visit(*child);
}

template <class Child, class Visit>
void VisitEach(const std::vector<std::unique_ptr<Child>>& children, Visit& visit)
{
    for (const auto& child : children) visit(*child);
}

// The items that leave with their owner: a view of the owner keeps none of
// them alive, so a view showing one of them is told as well, and none of them
// resolves any more.
template <class Visit>
void VisitSubItems(const CCSBase& item, Visit visit)
{
    switch (item.GetType()) {
    case ItemClass: {
        const auto& owner = static_cast<const CCSClass&>(item);
        VisitEach(owner.GetOwnAttributes(), visit);
        VisitEach(owner.GetRoleAttributes(), visit);
        break;
    }
    case ItemClassView: {
        // Views hand out their attributes by filling a vector, which lives only for this visit.
        std::vector<CCSClassViewAttribute*> attributes;
        static_cast<const CCSClassView&>(item).GetAttributes(attributes);
        VisitEach(attributes, visit);
        break;
    }
    case ItemCompositeView: {
        std::vector<CCSCompositeViewAttribute*> attributes;
        static_cast<const CCSCompositeView&>(item).GetAttributes(attributes);
        VisitEach(attributes, visit);
        break;
    }
    case ItemQuantityType: VisitEach(static_cast<const CCSQuantityType&>(item).GetOwnUOMs(), visit); break;
    // Other kinds have no sub-items to visit here, so only the item itself is told or forgotten.
    default: break;
    }
}

} // namespace

void CVXClassStore::TellRemoved(const CCSBase& item) const
{
    if (host_ == nullptr) return;
    const auto tell = [this](const CCSBase& gone) { host_->OnItemRemoved(gone.GetType(), HandleOf(gone)); };
    tell(item);
    VisitSubItems(item, tell);
}

void CVXClassStore::ForgetIds(const CCSBase& item)
{
    const auto forget = [this](const CCSBase& gone) { itemIds_.Erase(gone.GetItemId(), &gone); };
    forget(item);
    VisitSubItems(item, forget);
}

// Takes only the item itself, since classes are what the reference index files; other kinds leave
// it as it is.
void CVXClassStore::ForgetReferences(const CCSBase& item)
{
    if (item.GetType() == ItemClass) classReferences_.Forget(static_cast<const CCSClass&>(item));
}

// Announces the library alone; its items are not announced from here.
void CVXClassStore::TellRemoved(const COMVXClassLibrary& library) const
{
    if (host_ != nullptr) host_->OnItemRemoved(ItemLibrary, HandleOf(library));
}
