#pragma once

#include <vector>

class CCSQuantityType;

// The unit sets whose defaults an import takes over: the source store's, by
// position, as many as both stores have, named by the source's. The import
// brings unit sets first, so the target normally holds every source unit set
// by then.
std::vector<const wchar_t*> PairedUnitSetNames(const CCSQuantityType& source, const CCSQuantityType& target);

// The default unit of the quantity type for the unit set as an import reads
// it: what its own definitions map the unit set to (the last definition
// first), else its base type's default, else its first display unit. Null
// when it has no unit at all.
const wchar_t* ImportedDefaultUOM(const CCSQuantityType& item, const wchar_t* unitSetName);
