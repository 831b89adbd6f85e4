/*
 * Detaches an item from its definitions. Each DropDefinitions overload names the library list that
 * holds its kind of definition and passes it with keepOrphans_ to Drop, which either takes the
 * definitions out of their libraries or logs that they stay. In both cases the item ends up with
 * none.
 */
#include "classstore/definitionlibrary.h"
#include "classstore/takeowned.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <memory>
#include <vector>

namespace {

constexpr wchar_t kKeepingDefinitions[] =
    L"    The definitions of %ls stay in their libraries, as an included library did not load\n";

template <class Definition>
using LibraryList = std::vector<std::unique_ptr<Definition>> COMVXClassLibrary::*;

template <class Item, class Definition>
void DestroyDefinitions(const Item& item, LibraryList<Definition> list)
{
    // Copies the pointers, so the walk does not depend on the item's own list.
    const std::vector<Definition*> definitions = item.GetDefinitions();
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        COMVXClassLibrary* library = LibraryOf(**it);
        if (library == nullptr) continue;
        // A library counts as modified only when the definition was really taken out of its list.
        if (TakeOwned(library->*list, *it) == nullptr) continue;
        library->SetModifiedByDefinition(true);
    }
}

// A missing include may hold what the definitions depend on; deleting them
// would lose the user's data at the next save.
template <class Item, class Definition>
void Drop(Item& item, LibraryList<Definition> list, bool keep)
{
    if (keep) {
        CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, kKeepingDefinitions, item.GetName());
    } else {
        DestroyDefinitions(item, list);
    }
    // Has to come last: one branch still reads the item's name, the other its definitions, whose
    // pointers must not stay in the item once they are destroyed.
    item.ClearDefinitions();
}

} // namespace

void CVXClassStore::DropDefinitions(CCSQuantityType& item)
{
    Drop(item, &COMVXClassLibrary::QuantityTypes, keepOrphans_);
}

void CVXClassStore::DropDefinitions(CCSUnitSet& item) { Drop(item, &COMVXClassLibrary::UnitSets, keepOrphans_); }

void CVXClassStore::DropDefinitions(CCSClassView& item) { Drop(item, &COMVXClassLibrary::ClassViews, keepOrphans_); }

void CVXClassStore::DropDefinitions(CCSCompositeView& item)
{
    Drop(item, &COMVXClassLibrary::CompositeViews, keepOrphans_);
}

void CVXClassStore::DropDefinitions(CCSClassViewBinding& item)
{
    Drop(item, &COMVXClassLibrary::ClassViewBindings, keepOrphans_);
}
