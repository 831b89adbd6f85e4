/*
 * Copies a quantity type in steps: common properties, units, their display order, then the default
 * unit of each paired unit set. The units are added before the order and the defaults, because
 * both refer to units by name.
 */
#include "import/importcommonproperties.h"
#include "import/importcopies.h"
#include "import/importunitsetdefaults.h"

#include "classstore/editresult.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/stringhelpers.h"
#include "viewsunits/csquantitytype.h"

#include <vector>

namespace {

// A derived type has no units of its own: it shows its base type's.
void CopyOwnUOMs(const CCSQuantityType& source, CCSQuantityType& target)
{
    if (!source.IsBaseType()) return;
    std::vector<CCSUOM*> uoms;
    source.GetUOMs(uoms);
    for (const CCSUOM* uom : uoms) {
        // A unit for which AddUOM returns null is left out, and the rest are still copied.
        if (CCSUOM* made = target.AddUOM(uom->GetName())) CopyUOM(*uom, *made);
    }
}

// Without a unit the source has no default to give.
void CopyUnitSetDefaults(const CCSQuantityType& source, CCSQuantityType& target)
{
    for (const wchar_t* unitSetName : PairedUnitSetNames(source, target)) {
        const wchar_t* wanted = ImportedDefaultUOM(source, unitSetName);
        // Case does not count here: a target whose default is "kPa" keeps that spelling when the
        // source wants "KPA".
        if (IsEmptyText(wanted) || StringEqualNoCase(target.GetDefaultUOM(unitSetName), wanted)) continue;
        AllowRefusal(target.SetUnitSetUOM(unitSetName, wanted));
    }
}

} // namespace

void CopyQuantityType(const CCSQuantityType& source, CCSQuantityType& target)
{
    CopyCommonProperties(source, target);
    CopyOwnUOMs(source, target);
    OwnedStringArray order;
    source.GetUOMDisplayOrder(order);
    AllowRefusal(target.SetUOMDisplayOrder(order));
    CopyUnitSetDefaults(source, target);
}
