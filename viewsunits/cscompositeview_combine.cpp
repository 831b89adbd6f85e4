#include "viewsunits/cscompositeview.h"

#include "classstore/attributemerge.h"
#include "classstore/definitionlibrary.h"
#include "classstore/takeowned.h"
#include "globalinclude/vxbxrmodule.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

void CCSCompositeView::AddDefinition(COMCompositeView& definition)
{
    CCSItemT::AddDefinition(definition);
    // A library processed before the one that holds the primary may still
    // extend it, so an extension without its attribute waits for the end.
    MergeAttributeDefinitionsLate(attributes_, definition, pendingExtensions_,
                                  [this] { return std::make_unique<CCSCompositeViewAttribute>(this); });
}

namespace {

// Puts the attribute's definitions back into the order of the view
// definitions that hold them, after an extension joined late.
void OrderByViewDefinitions(CCSCompositeViewAttribute& attribute, std::span<COMCompositeView* const> views)
{
    std::vector<COMCompositeViewAttribute*> definitions = attribute.GetDefinitions().ToVector();
    const auto rank = [&views](const COMCompositeViewAttribute* definition) {
        return std::find(views.begin(), views.end(), definition->Owner) - views.begin();
    };
    std::stable_sort(definitions.begin(), definitions.end(),
                     [&rank](const auto* a, const auto* b) { return rank(a) < rank(b); });
    attribute.ClearDefinitions();
    for (COMCompositeViewAttribute* definition : definitions) attribute.AddDefinition(*definition);
}

// An extension whose attribute no library defines: deleted from its view
// definition, unless an include is missing, which may hold the attribute.
void DropOrphanExtension(COMCompositeViewAttribute& extension, const wchar_t* viewName, bool keep)
{
    CVXBXRModule::Instance().LogMessage(
        LogSeverity::Warning, keep ? kKeepingOrphanAttributeExtension : kDeletingOrphanAttributeExtension, viewName,
        extension.Name);
    COMCompositeView* holder = extension.Owner;
    if (keep || holder == nullptr) return;
    MarkDefinitionChanged(*holder);
    TakeOwned(holder->Attributes, &extension);
}

} // namespace

void CCSCompositeView::JoinPendingExtensions()
{
    const bool keep = store_ != nullptr && store_->KeepsOrphanedDefinitions();
    const std::vector<COMCompositeViewAttribute*> pending = std::move(pendingExtensions_);
    pendingExtensions_.clear();
    for (COMCompositeViewAttribute* extension : pending) {
        const std::size_t at = FindAttributeByGuid(attributes_, extension->ReferenceGUID);
        if (at == attributes_.size()) {
            DropOrphanExtension(*extension, GetName(), keep);
            continue;
        }
        attributes_[at]->AddDefinition(*extension);
        OrderByViewDefinitions(*attributes_[at], GetDefinitions());
    }
}
