#include "viewsunits/cscompositeview.h"

#include "viewsunits/csclassviewbinding.h"

void CCSCompositeView::OnAttributeRenamed(const wchar_t* oldName, const wchar_t* newName)
{
    for (CCSClassViewBinding* binding : bindings_) binding->CorrectCompositeAttributeName(oldName, newName);
}
