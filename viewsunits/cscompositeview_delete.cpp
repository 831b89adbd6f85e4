/*
 * Deletes the whole composite view or its definition in one library, then combines the store
 * again. With the primary in library A and an extension in B, deleting for A removes the whole
 * view, deleting for B just the extension.
 */
#include "viewsunits/cscompositeview.h"

#include "classstore/definitionlibrary.h"
#include "classstore/deletedefinition.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/logthresholdguard.h"
#include "viewsunits/csclassviewbinding.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

bool CCSCompositeView::Delete(COMVXClassLibrary* library)
{
    if (store_ == nullptr) return false;
    const std::vector<COMCompositeView*> definitions = GetDefinitions().ToVector();
    const COMCompositeView* inLibrary = library != nullptr ? FirstDefinitionIn(definitions, library) : nullptr;
    const bool whole = library == nullptr ||
                       (inLibrary != nullptr && (definitions.size() == 1 || inLibrary == GetPrimaryDefinition()));
    // The bindings go first, while they still find the view by its name.
    const std::vector<CCSClassViewBinding*> bindings = bindings_;
    // Walks a copy, since a binding being deleted may take itself out of the view's own list.
    for (std::size_t i = bindings.size(); i-- > 0;) (void)bindings[i]->Delete(whole ? nullptr : library);  // either way
    // Taking the item out of the store hands over its ownership, which keeps this view alive while
    // its definitions are destroyed.
    std::unique_ptr<CCSCompositeView> unindexed = whole ? store_->TakeItem(*this) : nullptr;
    for (std::size_t i = definitions.size(); i-- > 0;) {
        if (!whole && definitions[i]->Library != library) continue;
        DeleteDefinition(definitions[i]);
        if (!whole) break;
    }
    // Retired before the re-combine, which no longer sees the view; its
    // wrappers are cut off at once.
    store_->Retire(std::move(unindexed));
    CLogThresholdGuard quiet(LogSeverity::Warning);
    store_->Combine();
    return whole;
}

void CCSCompositeView::DeleteDefinition(COMCompositeView* definition)
{
    // Every pointer to the definition or its children is dropped before the library destroys it;
    // the pending check still reads the children's owner, so it cannot come later.
    RemoveDefinition(definition);
    ForgetChildDefinitions(attributes_, definition);
    std::erase_if(pendingExtensions_, [definition](const auto* child) { return child->Owner == definition; });
    DestroyInLibrary(definition);
}
