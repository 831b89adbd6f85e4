/*
 * Passes a renamed enumeration or quantity type on to each attribute of the view, which updates
 * its own definitions.
 */
#include "viewsunits/cscompositeview.h"

void CCSCompositeView::OnEnumerationRenamed(const wchar_t* oldName, const wchar_t* newName)
{
    for (const auto& attribute : attributes_) attribute->OnEnumerationRenamed(oldName, newName);
}

void CCSCompositeView::OnQuantityTypeRenamed(const wchar_t* oldName, const wchar_t* newName)
{
    for (const auto& attribute : attributes_) attribute->OnQuantityTypeRenamed(oldName, newName);
}
