#include "viewsunits/cscompositeview.h"

#include "globalinclude/stringhelpers.h"
#include "viewsunits/csclassviewbinding.h"

void CCSCompositeView::OnAttributeRenamed(const wchar_t* oldName, const wchar_t* newName)
{
    // An empty target is a cancelled mapping, never a mapping to an attribute without a name.
    if (IsEmptyText(oldName)) return;
    for (CCSClassViewBinding* binding : bindings_) binding->CorrectCompositeAttributeName(oldName, newName);
}
