#include "viewsunits/cscompositeviewattribute.h"

#include "classstore/stringequal.h"
#include "globalinclude/stringhelpers.h"

EditResult CCSCompositeViewAttribute::SetRoute(const wchar_t* text)
{
    // A route names class attributes as written: a change of case is a change.
    const wchar_t* value = IsEmptyText(text) ? nullptr : text;
    if (StringEqual(value, GetRoute())) return EditResult::Unchanged;
    COMCompositeViewAttribute* definition = GetEditableDefinition(true, nullptr, false);
    if (definition == nullptr) return EditResult::Refused;
    definition->Route.Assign(value);
    definition->SetModified(true);
    return EditResult::Written;
}
