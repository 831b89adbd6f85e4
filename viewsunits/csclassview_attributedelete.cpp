/*
 * Deletes an attribute of a class view together with what hangs on it. A node view the attribute
 * leads to is deleted first, or else the mappings in the view's bindings are removed; then go the
 * definitions, and last the item itself. Nothing is touched unless all definitions of the
 * attribute can be edited.
 */
#include "viewsunits/csclassview.h"

#include "classstore/definitionlibrary.h"
#include "classstore/takeowned.h"
#include "classstore/vxclassstore.h"
#include "viewsunits/csclassviewbinding.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

bool CCSClassView::CanDeleteAttribute(const CCSClassViewAttribute* attribute) const
{
    return attribute != nullptr && IndexOfAttribute(attribute) < attributes_.size() &&
           attribute->AllDefinitionsEditable();
}

bool CCSClassView::DeleteAttribute(CCSClassViewAttribute* attribute)
{
    if (!CanDeleteAttribute(attribute)) return false;
    CCSClassView* node = attribute->GetReferencedClassView();
    if (node != nullptr && node != this && node->HasParentView()) {
        node->Delete(nullptr);
    } else {
        // The mappings are found by the attribute's name, so they go while the attribute still has
        // its definitions.
        std::vector<CCSClassViewBinding*> bindings;
        GetBindings(bindings);
        for (CCSClassViewBinding* binding : bindings) AllowRefusal(binding->RemoveMapping(attribute->GetName()));
    }
    // The delete of a node view merged the items again: the view and the
    // attribute stay, their definitions are read afresh.
    const std::vector<COMClassViewAttribute*> definitions = attribute->GetDefinitions().ToVector();
    for (auto definition = definitions.rbegin(); definition != definitions.rend(); ++definition) {
        DeleteAttributeDefinition(*attribute, *definition);
    }
    // Looked up only now, because the delete of a node view may have changed the list since the
    // first check.
    const std::size_t at = IndexOfAttribute(attribute);
    std::unique_ptr<CCSClassViewAttribute> gone = std::move(attributes_[at]);
    attributes_.erase(attributes_.begin() + static_cast<std::ptrdiff_t>(at));
    // The store keeps the item after it has left the list, as others may still point to it.
    if (store_ != nullptr) store_->Retire(std::move(gone));
    return true;
}

void CCSClassView::DeleteAttributeDefinition(CCSClassViewAttribute& attribute, COMClassViewAttribute* definition)
{
    attribute.RemoveDefinition(definition);
    std::erase(waitingExtensions_, definition);
    COMClassView* owner = definition->Owner;
    if (owner == nullptr) return;
    MarkDefinitionChanged(*owner);
    // This comes last: the owner's list is what holds the definition, so nothing may use it
    // afterwards.
    TakeOwned(owner->Attributes, definition);
}
