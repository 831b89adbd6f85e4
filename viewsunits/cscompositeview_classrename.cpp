/*
 * Carries a class rename into the primary definition; extensions are not touched, as the class is
 * read from the primary alone.
 */
#include "classstore/definitionlibrary.h"
#include "globalinclude/stringhelpers.h"
#include "viewsunits/cscompositeview.h"

void CCSCompositeView::OnClassRenamed(const wchar_t* oldName, const wchar_t* newName)
{
    COMCompositeView* primary = GetPrimaryDefinition();
    if (primary == nullptr || !StringEqualNoCase(primary->ClassName.c_str(), oldName)) return;
    MarkDefinitionChanged(*primary);
    primary->ClassName.Assign(newName);
}
