#pragma once

#include "classstore/definitionlibrary.h"
#include "classstore/takeowned.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/logthresholdguard.h"
#include "objectmodel/omvxclasslibrary.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// Renames, deletes and moves of the top-level unit and enumeration items, which all keep
// their definitions in one list of their library and have no other item
// pointing into them that a combine would not mend.

// The library of the first definition that sits in a read-only one, or none:
// a rename writes every definition, so one locked library refuses it.
template <class Definitions>
const COMVXClassLibrary* FirstLockedLibrary(const Definitions& definitions)
{
    for (const auto* definition : definitions) {
        if (IsLibraryReadOnly(LibraryOf(*definition))) return LibraryOf(*definition);
    }
    return nullptr;
}

// Takes the definition out of the item and out of its library's list (the
// library marked changed) and destroys it with what it owns.
template <class Item>
void DestroyItemDefinition(Item& item, typename Item::DefinitionType* definition)
{
    item.RemoveDefinition(definition);
    COMVXClassLibrary* library = LibraryOf(*definition);
    if (library == nullptr) return;
    library->SetModifiedByDefinition(true);
    (void)TakeOwned(library->Definitions<typename Item::DefinitionType>(), definition);
}

// With a library, its definition decides: an extension among others goes
// alone, the primary or the only definition takes the whole item along, and
// none deletes nothing. Without a library the whole item goes. The store then
// combines again with its log quietened, the threshold restored on every way
// out. True when the whole item went; it leaves the index at once and stays
// retired, its wrappers disconnected, until the store goes.
template <class Item>
bool DeleteUnitItem(Item& item, CVXClassStore* store, const COMVXClassLibrary* library)
{
    if (store == nullptr) return false;
    using Definition = typename Item::DefinitionType;
    const std::vector<Definition*> definitions = item.GetDefinitions().ToVector();
    const Definition* first = library != nullptr ? FirstDefinitionIn(definitions, library) : nullptr;
    const bool whole =
        library == nullptr || (first != nullptr && (definitions.size() == 1 || first->IsPrimary()));
    std::unique_ptr<Item> unindexed = whole ? store->TakeItem(item) : nullptr;
    for (std::size_t i = definitions.size(); i-- > 0;) {
        if (!whole && (first == nullptr || LibraryOf(*definitions[i]) != library)) continue;
        DestroyItemDefinition(item, definitions[i]);
        if (!whole) break;
    }
    // What the item keeps of its sub-items may point into destroyed
    // definitions; the combine adds back whatever is left.
    item.ClearDefinitions();
    store->Retire(std::move(unindexed));
    CLogThresholdGuard quiet(LogSeverity::Warning);
    store->Combine();
    return whole;
}

// Moves the item's definition of the source library, with all it owns, to the
// end of the target library's list; both libraries are marked changed. Nothing
// happens when the source holds no definition of the item. No combine: the
// item keeps the same definitions.
template <class Item>
void MoveUnitItemDefinition(const Item& item, COMVXClassLibrary& source, COMVXClassLibrary& target)
{
    using Definition = typename Item::DefinitionType;
    Definition* definition = FirstDefinitionIn(item.GetDefinitions(), &source);
    std::unique_ptr<Definition> moved =
        definition != nullptr ? TakeOwned(source.Definitions<Definition>(), definition) : nullptr;
    if (moved == nullptr) return;
    moved->Library = &target;
    target.Definitions<Definition>().push_back(std::move(moved));
    source.SetModifiedByDefinition(true);
    target.SetModifiedByDefinition(true);
}
