#include "import/importcommonproperties.h"
#include "import/importcopies.h"

#include "classstore/editresult.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/stringhelpers.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// A derived type has no units of its own: it shows its base type's.
void CopyOwnUOMs(const CCSQuantityType& source, CCSQuantityType& target)
{
    if (!source.IsBaseType()) return;
    std::vector<CCSUOM*> uoms;
    source.GetUOMs(uoms);
    for (const CCSUOM* uom : uoms) {
        if (CCSUOM* made = target.AddUOM(uom->GetName())) CopyUOM(*uom, *made);
    }
}

// The unit that the source's own definitions map the unit set to, the last
// definition first; null when none does.
const wchar_t* MappedDefault(const CCSQuantityType& source, const wchar_t* unitSetName)
{
    const auto& definitions = source.GetDefinitions();
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        const StringPairMap& map = (*it)->UnitSetUOMs;
        const SearchResult where = map.Find(unitSetName);
        if (where.found && !map[where.index].value.IsEmpty()) return map[where.index].value.c_str();
    }
    return nullptr;
}

// The source's default for the unit set: its own mapping, else its base
// type's default, else its first display unit.
const wchar_t* SourceDefault(const CCSQuantityType& source, const wchar_t* unitSetName)
{
    if (const wchar_t* mapped = MappedDefault(source, unitSetName)) return mapped;
    const COMQuantityType* primary = source.GetPrimaryDefinition();
    if (primary != nullptr && !primary->BaseTypeName.IsEmpty()) {
        if (const CCSQuantityType* base = source.LookupQuantityType(primary->BaseTypeName.c_str())) {
            return base->GetDefaultUOM(unitSetName);
        }
    }
    return source.GetFirstDisplayUOM();
}

// Unit sets are matched by position, up to the smaller count of the two
// stores, and named by the source's: the import copies unit sets first, so
// the target normally holds every source unit set by then.
void CopyUnitSetDefaults(const CCSQuantityType& source, CCSQuantityType& target)
{
    const auto& sourceSets = source.GetClassStore()->Index<CCSUnitSet>();
    const std::size_t count = std::min(sourceSets.size(), target.GetClassStore()->Index<CCSUnitSet>().size());
    for (std::size_t i = 0; i < count; ++i) {
        const wchar_t* unitSetName = sourceSets[i].item->GetName();
        const wchar_t* wanted = SourceDefault(source, unitSetName);
        // Without a unit the source has no default to give.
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
