/*
 * Stores the default unit of a unit set, choosing the last definition that maps the set already.
 * Lookups read from the last definition back, so a mapping written into an earlier one could stay
 * hidden.
 */
#include "viewsunits/csquantitytype.h"

#include "globalinclude/stringhelpers.h"

#include <span>

namespace {

// The last definition whose unit-set defaults name the unit set; null when
// none does.
COMQuantityType* LastMapping(std::span<COMQuantityType* const> definitions, const wchar_t* unitSetName)
{
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        if ((*it)->UnitSetUOMs.Find(unitSetName).found) return *it;
    }
    return nullptr;
}

} // namespace

EditResult CCSQuantityType::SetUnitSetUOM(const wchar_t* unitSetName, const wchar_t* uomName)
{
    // Compared with the effective default, so a unit that a base type supplies already is not
    // stored again.
    if (StringEqualNoCase(GetDefaultUOM(unitSetName), uomName)) return EditResult::Unchanged;
    COMQuantityType* target = TargetOfEdit(LastMapping(GetDefinitions(), unitSetName), false, L"unit set default");
    if (target == nullptr) return EditResult::Refused;
    target->UnitSetUOMs.SetAt(unitSetName, uomName);
    MarkDefinitionChanged(*target);
    return EditResult::Written;
}
