#pragma once

#include "globalinclude/stringpairmap.h"

// Whether two sets of custom properties differ: in their counts, or in a name or
// value at the same position, compared without regard to case (a null equals
// only a null). A change of case alone is no change.
bool CustomPropertiesDiffer(const StringPairMap& a, const StringPairMap& b);

// Turns the set the user wants into the pairs one definition must hold, given
// the union that the item's other definitions give. current holds that
// definition's pairs and is replaced when they must change; others is used up.
// A wanted value that the others already give is not repeated, and a property
// the others give but the wanted set lacks is hidden with an empty value.
// Returns whether current was replaced.
bool MergeCustomPropertyEdits(const StringPairMap& wanted, StringPairMap& current, StringPairMap& others);
