/*
 * Takes a binding out of the view's list without destroying it; true when the list held it.
 */
#include "viewsunits/cscompositeview.h"

#include <vector>

bool CCSCompositeView::RemoveBinding(const CCSClassViewBinding* binding)
{
    return std::erase(bindings_, binding) != 0;
}
