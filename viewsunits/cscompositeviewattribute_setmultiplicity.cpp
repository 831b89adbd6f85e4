/*
 * Sets the multiplicity on the editable definition. Null or empty text stands for "1", so clearing
 * an attribute whose effective multiplicity is "1" returns Unchanged and marks no library
 * modified.
 */
#include "viewsunits/cscompositeviewattribute.h"

#include "globalinclude/stringhelpers.h"

EditResult CCSCompositeViewAttribute::SetMultiplicity(const wchar_t* text)
{
    const wchar_t* value = IsEmptyText(text) ? L"1" : text;
    if (StringEqualNoCase(value, GetMultiplicity())) return EditResult::Unchanged;
    COMCompositeViewAttribute* definition = GetEditableDefinition(true, nullptr, false);
    if (definition == nullptr) return EditResult::Refused;
    definition->Multiplicity.Assign(value);
    definition->SetModified(true);
    return EditResult::Written;
}
