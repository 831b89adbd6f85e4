#pragma once

#include "classstore/definitionlibrary.h"
#include "classstore/takeowned.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"

#include <cstddef>
#include <memory>
#include <vector>

// Takes the item's definitions out of their libraries (marked changed) and
// destroys them, last first.
template <class Item>
void DestroyDefinitions(const Item& item)
{
    using Definition = typename Item::DefinitionType;
    const std::vector<Definition*> definitions = item.GetDefinitions().ToVector();
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        COMVXClassLibrary* library = LibraryOf(**it);
        if (library == nullptr) continue;
        if (TakeOwned(library->Definitions<Definition>(), *it) == nullptr) continue;
        library->SetModifiedByDefinition(true);
    }
}

// For an item that leaves the store: its definitions are destroyed; while an
// include is missing they stay where they are, with a line that says so, as
// the missing library may hold what they depend on and deleting them would
// lose the user's data at the next save. The item forgets them either way.
template <class Item>
void DropDefinitions(Item& item, bool keep)
{
    if (keep) {
        CVXBXRModule::Instance().LogMessage(
            LogSeverity::Warning, L"    The definitions of %ls stay in their libraries, as an included library did not load\n",
            item.GetName());
    } else {
        DestroyDefinitions(item);
    }
    item.ClearDefinitions();
}

// An item that leaves the store after the combine: the store takes its
// definitions out of their libraries; an item outside a store only forgets
// them. False, the answer of a post-combine that drops the item.
template <class Item>
bool LeaveStoreAfterCombine(Item& item, CVXClassStore* store)
{
    if (store != nullptr) {
        DropDefinitions(item, store->KeepsOrphanedDefinitions());
    } else {
        item.ClearDefinitions();
    }
    return false;
}

// Takes the children that no library defines any more out of the list, last
// first; the store keeps them retired. True when any went.
template <class Child>
bool DropChildrenWithoutPrimary(std::vector<std::unique_ptr<Child>>& children, CVXClassStore* store)
{
    bool dropped = false;
    for (std::size_t i = children.size(); i-- > 0;) {
        if (children[i]->GetPrimaryDefinition() != nullptr) continue;
        std::unique_ptr<Child> child = std::move(children[i]);
        children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
        if (store != nullptr) store->Retire(std::move(child));
        dropped = true;
    }
    return dropped;
}
