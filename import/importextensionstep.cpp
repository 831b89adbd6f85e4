#include "import/importmerges.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/definitionlibrary.h"
#include "import/importmergelog.h"
#include "import/importtargetlibrary.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/csuom.h"

#include <type_traits>

namespace {

// A role attribute is written through its association, never through a
// definition of its own, so a merge never writes to it.
template <class Item>
bool IsRoleAttribute(const Item& item)
{
    if constexpr (std::is_same_v<Item, CCSClassAttribute>) {
        return item.IsRoleAttribute();
    } else {
        return false;
    }
}

// Where the import would put the source item, in the target's store: for an
// attribute or a unit, where its owner's definition would go. Null (the root
// library) for a source without a primary definition.
template <class Item>
COMVXClassLibrary* ImportLibraryFor(const Item& source, const Item& target)
{
    const auto* primary = source.GetPrimaryDefinition();
    const COMVXClassLibrary* library = primary != nullptr ? LibraryOf(*primary) : nullptr;
    CVXClassStore* store = target.GetClassStore();
    if (library == nullptr || store == nullptr) return nullptr;
    return GetImportTargetLibrary(*store, *library);
}

// Any definition edits may go to, a read-only file's included, so that an
// item the user keeps in a read-only file is reported rather than extended
// elsewhere; only an item without one gets an extension.
template <class Item>
auto* FindOrMakeDefinition(const Item& source, Item& target)
{
    if (auto* existing = target.GetEditableDefinition(false, nullptr, true)) return existing;
    return target.GetEditableDefinition(true, ImportLibraryFor(source, target), false);
}

} // namespace

template <class Item>
bool GetExtensionForImport(const Item& source, Item& target)
{
    const auto* definition = IsRoleAttribute(target) ? nullptr : FindOrMakeDefinition(source, target);
    if (definition == nullptr) {
        LogMergeRefusal(L"Unable to create extension for %ls\n", source.GetName());
        return false;
    }
    const COMVXClassLibrary* library = LibraryOf(*definition);
    if (library->IsFileReadOnly()) {
        LogMergeRefusal(L"Unable to import extension the library %ls is not writeable\n", library->GetPath());
        return false;
    }
    return true;
}

template bool GetExtensionForImport(const CCSUnitSet&, CCSUnitSet&);
template bool GetExtensionForImport(const CCSQuantityType&, CCSQuantityType&);
template bool GetExtensionForImport(const CCSUOM&, CCSUOM&);
template bool GetExtensionForImport(const CCSEnumeration&, CCSEnumeration&);
template bool GetExtensionForImport(const CCSClass&, CCSClass&);
template bool GetExtensionForImport(const CCSClassAttribute&, CCSClassAttribute&);
template bool GetExtensionForImport(const CCSAssociation&, CCSAssociation&);
template bool GetExtensionForImport(const CCSClassView&, CCSClassView&);
template bool GetExtensionForImport(const CCSClassViewAttribute&, CCSClassViewAttribute&);
template bool GetExtensionForImport(const CCSCompositeView&, CCSCompositeView&);
template bool GetExtensionForImport(const CCSCompositeViewAttribute&, CCSCompositeViewAttribute&);
template bool GetExtensionForImport(const CCSClassViewBinding&, CCSClassViewBinding&);
