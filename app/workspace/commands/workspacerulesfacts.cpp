/*
 * Gathers the facts for the enable rules from the selection and the store into one
 * WorkspaceRuleState. The selected library, the selected item and the parent node's library are
 * read separately, each filling its own fields. Whatever is absent keeps its default, which is
 * false for the flags, so the rules need no pointers.
 */
#include "app/workspace/commands/workspacerulesfacts.h"

#include "app/workspace/iworkspaceselection.h"
#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <type_traits>
#include <variant>

namespace workspacerulesfacts {

void ReadLibraryFacts(const COMVXClassLibrary& library, WorkspaceRuleState& state)
{
    state.hasLibrary = true;
    state.libraryReadOnly = library.IsReadOnly();
    state.libraryIsRoot = library.IsRoot();
    state.libraryCompiled = library.Compiled;
}

void ReadItemLibraryFacts(const COMVXClassLibrary& library, const CVXClassStore* store, WorkspaceRuleState& state)
{
    state.itemIsRoot = library.IsRoot();
    state.itemReadOnly = library.IsReadOnly();
    // Without a store the answer is false, which keeps Remove Library disabled.
    state.itemDirectInclude = store != nullptr && store->IsDirectInclude(&library);
}

// CanEdit takes the library that the item's edits go to as the rule walks
// it: past compiled class stores, on past read-only files, else the root.
template <class Item>
void ReadStoreItemFacts(const Item& item, WorkspaceRuleState& state)
{
    state.allDefinitionsWritable = item.AreAllDefinitionsWritable();
    state.editsLibraryWritable = item.CanEdit();
}

void ReadSelectedItemFacts(const ItemPtr& item, const CVXClassStore* store, WorkspaceRuleState& state)
{
    std::visit(
        [&](auto typed) {
            using T = decltype(typed);
            if constexpr (std::is_pointer_v<T>) {
                // A typed null pointer counts as no item, so hasItem stays false although the kind
                // may be set.
                if (typed == nullptr) return;
                state.hasItem = true;
                if constexpr (std::is_same_v<T, COMVXClassLibrary*>) {
                    ReadItemLibraryFacts(*typed, store, state);
                } else if constexpr (requires { typed->AreAllDefinitionsWritable(); typed->CanEdit(); }) {
                    // Chosen for types that offer both calls. Any other pointer type sets hasItem
                    // alone and leaves both writable flags false.
                    ReadStoreItemFacts(*typed, state);
                }
            }
        },
        item);
}

} // namespace workspacerulesfacts

WorkspaceRuleState ReadWorkspaceRuleState(const IWorkspaceSelection& selection, const CVXClassStore* store)
{
    WorkspaceRuleState state;
    state.tab = selection.ActiveTab();
    state.kind = selection.SelectedKind();
    if (const COMVXClassLibrary* library = selection.SelectedLibrary()) {
        workspacerulesfacts::ReadLibraryFacts(*library, state);
    }
    workspacerulesfacts::ReadSelectedItemFacts(selection.SelectedItem(), store, state);
    if (const std::optional<COMVXClassLibrary*> parent = selection.ParentNodeLibrary()) {
        // Keeps three cases apart: no parent leaves the optional empty, which CanRemoveLibrary
        // takes as the root, while a parent without a library gives false and blocks the removal
        // on the library tab.
        state.parentLibraryIsRoot = *parent != nullptr && (*parent)->IsRoot();
    }
    return state;
}
