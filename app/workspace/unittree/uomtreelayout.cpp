/*
 * Sorts a store's quantity types into base types with their derived types, and lists its unit
 * sets, for the tree to show. BuildUomTreeLayout walks the type index twice, first for the base
 * types and then to attach the others through FindBase. Entries copy names and hold handles, so
 * the layout keeps no item pointers.
 */
#include "app/workspace/unittree/uomtreelayout.h"

#include "classstore/vxclassstore.h"
#include "objectmodel/omquantitytype.h"
#include "platform/nocase.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <algorithm>

namespace uomtreelayout {

UomTreeEntry EntryOf(const CVXClassStore& store, const CCSBase& item)
{
    const wchar_t* name = item.GetName();
    return {store.HandleOf(item), name != nullptr ? std::wstring(name) : std::wstring()};
}

// The base type of the name among the base types, which are in index order;
// null when none has it.
UomTreeBaseType* FindBase(std::vector<UomTreeBaseType>& bases, std::wstring_view name)
{
    // The binary search needs the bases sorted by this same comparison, which ignores case.
    const auto found = std::lower_bound(bases.begin(), bases.end(), name, [](const UomTreeBaseType& base, auto key) {
        return vx::CompareNoCase(base.type.name, key) < 0;
    });
    return found != bases.end() && vx::EqualNoCase(found->type.name, name) ? &*found : nullptr;
}

} // namespace uomtreelayout

std::wstring_view UomTreeBaseName(const CCSQuantityType& type)
{
    const COMQuantityType* primary = type.GetPrimaryDefinition();
    return primary != nullptr ? primary->BaseTypeName.view() : std::wstring_view();
}

UomTreeLayout BuildUomTreeLayout(const CVXClassStore& store)
{
    using namespace uomtreelayout;
    UomTreeLayout layout;
    const NameIndex<CCSQuantityType>& types = store.Index<CCSQuantityType>();
    for (const NameIndexEntry<CCSQuantityType>& entry : types) {
        if (entry.item != nullptr && UomTreeBaseName(*entry.item).empty()) {
            layout.baseTypes.push_back({EntryOf(store, *entry.item), {}});
        }
    }
    // A second pass, because a derived type can precede its base: "Area" comes before "Length". No
    // base is added any more, so the pointers from FindBase stay valid.
    for (const NameIndexEntry<CCSQuantityType>& entry : types) {
        if (entry.item == nullptr) continue;
        const std::wstring_view baseName = UomTreeBaseName(*entry.item);
        if (baseName.empty()) continue;
        if (UomTreeBaseType* base = FindBase(layout.baseTypes, baseName)) {
            base->derived.push_back(EntryOf(store, *entry.item));
        }
    }
    for (const NameIndexEntry<CCSUnitSet>& entry : store.Index<CCSUnitSet>()) {
        if (entry.item != nullptr) layout.unitSets.push_back(EntryOf(store, *entry.item));
    }
    return layout;
}
