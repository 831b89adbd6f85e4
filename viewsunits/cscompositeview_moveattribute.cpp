/*
 * Moves an attribute one place up or down in the view's attribute list. Both directions come down
 * to swapping a position with the one after it, so the Can methods turn the attribute into such a
 * position, and the Move methods repeat that test before they swap.
 */
#include "viewsunits/cscompositeview.h"

#include "viewsunits/viewattributelist.h"

#include <cstddef>
#include <utility>

bool CCSCompositeView::CanSwapWithNext(std::size_t position) const
{
    return ::CanSwapWithNext(attributes_, position);
}

bool CCSCompositeView::CanMoveAttributeUp(const CCSCompositeViewAttribute* attribute) const
{
    std::size_t at = 0;
    // The test for zero comes first, since at - 1 would wrap to a huge position for the first
    // attribute.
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
    // An attribute at position 2 moves up by swapping positions 1 and 2.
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

// Position + 1 must lie within the list, as nothing is tested here. The library orders are rebuilt
// after the swap because they are taken from attributes_.
void CCSCompositeView::SwapWithNext(std::size_t position)
{
    std::swap(attributes_[position], attributes_[position + 1]);
    RebuildLibraryOrders();
}

void CCSCompositeView::RebuildLibraryOrders()
{
    FollowViewAttributeOrder(GetDefinitions(), attributes_);
}
