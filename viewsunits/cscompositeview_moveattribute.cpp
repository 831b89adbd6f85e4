#include "viewsunits/cscompositeview.h"

#include "classstore/attributemerge.h"
#include "classstore/definitionlibrary.h"
#include "classstore/takeowned.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

bool CCSCompositeView::CanSwapWithNext(std::size_t position) const
{
    if (position + 1 >= attributes_.size()) return false;
    const COMVXClassLibrary* library = PrimaryLibraryOf(*attributes_[position]);
    return library != nullptr && library == PrimaryLibraryOf(*attributes_[position + 1]) && !library->IsReadOnly();
}

bool CCSCompositeView::CanMoveAttributeUp(const CCSCompositeViewAttribute* attribute) const
{
    std::size_t at = 0;
    return IndexOfAttribute(attribute, at) && at > 0 && CanSwapWithNext(at - 1);
}

bool CCSCompositeView::CanMoveAttributeDown(const CCSCompositeViewAttribute* attribute) const
{
    std::size_t at = 0;
    return IndexOfAttribute(attribute, at) && CanSwapWithNext(at);
}

bool CCSCompositeView::MoveAttributeUp(const CCSCompositeViewAttribute* attribute)
{
    if (!CanMoveAttributeUp(attribute)) return false;
    std::size_t at = 0;
    (void)IndexOfAttribute(attribute, at);  // checked above
    SwapWithNext(at - 1);
    return true;
}

bool CCSCompositeView::MoveAttributeDown(const CCSCompositeViewAttribute* attribute)
{
    if (!CanMoveAttributeDown(attribute)) return false;
    std::size_t at = 0;
    (void)IndexOfAttribute(attribute, at);  // checked above
    SwapWithNext(at);
    return true;
}

void CCSCompositeView::SwapWithNext(std::size_t position)
{
    std::swap(attributes_[position], attributes_[position + 1]);
    RebuildLibraryOrders();
}

// Every editable view definition lists the attribute definitions it holds in
// the view's order, extensions too, so that the next load shows the new
// order. Definitions that stand for no attribute of the view (extensions kept
// while an include is missing) stay behind them.
void CCSCompositeView::RebuildLibraryOrders()
{
    for (COMCompositeView* definition : GetDefinitions()) {
        if (IsLibraryReadOnly(definition->Library)) continue;
        std::vector<std::unique_ptr<COMCompositeViewAttribute>> ordered;
        for (const auto& attribute : attributes_) {
            for (const COMCompositeViewAttribute* child : attribute->GetDefinitions()) {
                if (child->Owner != definition) continue;
                if (auto taken = TakeOwned(definition->Attributes, child)) ordered.push_back(std::move(taken));
            }
        }
        if (ordered.empty()) continue;
        MarkDefinitionChanged(*definition);
        for (auto& rest : definition->Attributes) ordered.push_back(std::move(rest));
        definition->Attributes = std::move(ordered);
    }
}
