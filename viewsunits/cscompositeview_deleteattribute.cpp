#include "viewsunits/cscompositeview.h"

#include "classstore/definitionlibrary.h"
#include "classstore/takeowned.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "viewsunits/csclassviewbinding.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

bool CCSCompositeView::CanDeleteAttribute(const CCSCompositeViewAttribute* attribute) const
{
    std::size_t at = 0;
    return IndexOfAttribute(attribute, at) && attribute->AllDefinitionsEditable();
}

bool CCSCompositeView::DeleteAttribute(CCSCompositeViewAttribute* attribute)
{
    if (!CanDeleteAttribute(attribute)) return false;
    // No binding may keep mapping a class view attribute to it; one without a
    // name has none, and the empty targets are cancelled mappings.
    if (!IsEmptyText(attribute->GetName())) {
        for (CCSClassViewBinding* binding : bindings_) binding->RemoveMappingsTo(attribute->GetName());
    }
    const std::vector<COMCompositeViewAttribute*> definitions = attribute->GetDefinitions().ToVector();
    attribute->ClearDefinitions();
    for (COMCompositeViewAttribute* definition : definitions) {
        COMCompositeView* holder = definition->Owner;
        if (holder == nullptr) continue;
        MarkDefinitionChanged(*holder);
        TakeOwned(holder->Attributes, definition);
    }
    std::size_t at = 0;
    (void)IndexOfAttribute(attribute, at);  // checked above
    std::unique_ptr<CCSCompositeViewAttribute> taken = std::move(attributes_[at]);
    attributes_.erase(attributes_.begin() + static_cast<std::ptrdiff_t>(at));
    // Kept until the store goes, its wrapper cut off, for whoever still holds it.
    if (store_ != nullptr) store_->Retire(std::move(taken));
    return true;
}
