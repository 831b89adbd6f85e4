/*
 * Passes the new name of an enumeration or quantity type on to each attribute, changing nothing on
 * the view itself.
 */
#include "viewsunits/csclassview.h"

void CCSClassView::CorrectEnumerationName(const wchar_t* oldName, const wchar_t* newName)
{
    for (const auto& attribute : attributes_) attribute->CorrectEnumerationName(oldName, newName);
}

void CCSClassView::CorrectQuantityTypeName(const wchar_t* oldName, const wchar_t* newName)
{
    for (const auto& attribute : attributes_) attribute->CorrectQuantityTypeName(oldName, newName);
}
