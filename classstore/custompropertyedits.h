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

// The value of the name in the set; null when the set lacks it or its value is
// empty, which both mean that the item has no such property.
const wchar_t* CustomPropertyValue(const StringPairMap& map, const wchar_t* name);

// Whether the two sets give a name that the excluded set does not hold
// different values (compared as CustomPropertiesDiffer compares them).
bool CustomPropertiesDifferBesides(const StringPairMap& a, const StringPairMap& b, const StringPairMap& excluded);
