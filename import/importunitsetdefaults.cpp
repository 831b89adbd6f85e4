/*
 * Works out the default unit of a quantity type for a unit set, and which unit sets of two stores
 * are compared. A default is sought in the type's own mappings, then in its base type, then among
 * its display units.
 */
#include "import/importunitsetdefaults.h"

#include "classstore/vxclassstore.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <algorithm>
#include <cstddef>

namespace {

// The unit that the item's own definitions map the unit set to, the last
// definition first; null when none does.
const wchar_t* MappedDefault(const CCSQuantityType& item, const wchar_t* unitSetName)
{
    const auto& definitions = item.GetDefinitions();
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        const StringPairMap& map = (*it)->UnitSetUOMs;
        const SearchResult where = map.Find(unitSetName);
        // An empty value counts as no mapping, so an earlier definition can still supply the unit.
        // The pointer returned leads into the definition's map and lasts no longer than that
        // entry.
        if (where.found && !map[where.index].value.IsEmpty()) return map[where.index].value.c_str();
    }
    return nullptr;
}

} // namespace

std::vector<const wchar_t*> PairedUnitSetNames(const CCSQuantityType& source, const CCSQuantityType& target)
{
    const auto& sourceSets = source.GetClassStore()->Index<CCSUnitSet>();
    // With five unit sets in the source and three in the target, the first three source names are
    // returned.
    const std::size_t count = std::min(sourceSets.size(), target.GetClassStore()->Index<CCSUnitSet>().size());
    std::vector<const wchar_t*> names;
    for (std::size_t i = 0; i < count; ++i) names.push_back(sourceSets[i].item->GetName());
    return names;
}

const wchar_t* ImportedDefaultUOM(const CCSQuantityType& item, const wchar_t* unitSetName)
{
    if (const wchar_t* mapped = MappedDefault(item, unitSetName)) return mapped;
    const COMQuantityType* primary = item.GetPrimaryDefinition();
    if (primary != nullptr && !primary->BaseTypeName.IsEmpty()) {
        // A base type that is found settles the answer, even with a null default; the display unit
        // is not tried after it.
        if (const CCSQuantityType* base = item.LookupQuantityType(primary->BaseTypeName.c_str())) {
            return base->GetDefaultUOM(unitSetName);
        }
    }
    return item.GetFirstDisplayUOM();
}
