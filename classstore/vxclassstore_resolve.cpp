#include "classstore/allitemkinds.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/csuom.h"

#include <memory>
#include <vector>

namespace {

// Only what the store reaches from its libraries and indexes is live: a
// retired object still exists, but no walk from here meets it.
template <class T>
CCSBase* FindInIndex(const NameIndex<T>& index, std::uint64_t id)
{
    for (const auto& entry : index) {
        if (entry.item->GetItemId() == id) return entry.item.get();
    }
    return nullptr;
}

template <class Child>
CCSBase* FindAmong(const std::vector<Child*>& children, std::uint64_t id)
{
    for (Child* child : children) {
        if (child->GetItemId() == id) return child;
    }
    return nullptr;
}

template <class Child>
CCSBase* FindAmong(const std::vector<std::unique_ptr<Child>>& children, std::uint64_t id)
{
    for (const auto& child : children) {
        if (child->GetItemId() == id) return child.get();
    }
    return nullptr;
}

CCSBase* FindClassAttribute(const CVXClassStore& store, std::uint64_t id)
{
    for (const auto& entry : store.Index<CCSClass>()) {
        if (CCSBase* found = FindAmong(entry.item->GetOwnAttributes(), id)) return found;
        if (CCSBase* found = FindAmong(entry.item->GetRoleAttributes(), id)) return found;
    }
    return nullptr;
}

// The attributes of the views of kind View, which hand them out as a list.
template <class View, class Attribute>
CCSBase* FindViewAttribute(const CVXClassStore& store, std::uint64_t id)
{
    std::vector<Attribute*> attributes;
    for (const auto& entry : store.Index<View>()) {
        entry.item->GetAttributes(attributes);
        if (CCSBase* found = FindAmong(attributes, id)) return found;
    }
    return nullptr;
}

CCSBase* FindUOM(const CVXClassStore& store, std::uint64_t id)
{
    for (const auto& entry : store.Index<CCSQuantityType>()) {
        if (CCSBase* found = FindAmong(entry.item->GetOwnUOMs(), id)) return found;
    }
    return nullptr;
}

CCSBase* FindLiveItem(const CVXClassStore& store, CSItemType kind, std::uint64_t id)
{
    switch (kind) {
    case ItemClass: return FindInIndex(store.Index<CCSClass>(), id);
    case ItemAttribute: return FindClassAttribute(store, id);
    case ItemAssociation: return FindInIndex(store.Index<CCSAssociation>(), id);
    case ItemEnumeration: return FindInIndex(store.Index<CCSEnumeration>(), id);
    case ItemCompositeView: return FindInIndex(store.Index<CCSCompositeView>(), id);
    case ItemClassView: return FindInIndex(store.Index<CCSClassView>(), id);
    case ItemClassViewBinding: return FindInIndex(store.Index<CCSClassViewBinding>(), id);
    case ItemCompositeViewAttribute:
        return FindViewAttribute<CCSCompositeView, CCSCompositeViewAttribute>(store, id);
    case ItemClassViewAttribute: return FindViewAttribute<CCSClassView, CCSClassViewAttribute>(store, id);
    case ItemUOM: return FindUOM(store, id);
    case ItemQuantityType: return FindInIndex(store.Index<CCSQuantityType>(), id);
    case ItemUnitSet: return FindInIndex(store.Index<CCSUnitSet>(), id);
    default: return nullptr;
    }
}

} // namespace

ItemHandle CVXClassStore::HandleOf(const CCSBase& item) const
{
    return {storeId_, item.GetType(), item.GetItemId()};
}

ItemHandle CVXClassStore::HandleOf(const COMVXClassLibrary& library) const
{
    return {storeId_, ItemLibrary, library.GetObjectId()};
}

LiveItem CVXClassStore::Resolve(const ItemHandle& handle) const
{
    if (handle.storeId != storeId_ || handle.IsNull()) return {};
    if (handle.kind != ItemLibrary) return {FindLiveItem(*this, handle.kind, handle.itemId), nullptr};
    for (const auto& library : libraries_) {
        if (library->GetObjectId() == handle.itemId) return {nullptr, library.get()};
    }
    return {};
}
