#pragma once

#include "globalinclude/ownedstringarray.h"
#include "globalinclude/sortedstringset.h"

// The discipline names of class attributes and associations. A definition keeps
// them as a sorted set; the items hand them out and take them in as plain lists.

// The last definition, in the item's order, whose set is not empty; null when
// none has names. The root library's definition stands last and wins.
template <class Definitions>
typename Definitions::value_type LastDefinitionWithDisciplines(const Definitions& definitions)
{
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        if (!(*it)->DisciplineNames.empty()) return *it;
    }
    return nullptr;
}

// The set of that definition; null when none has names.
template <class Definitions>
const SortedStringSet* LastNonEmptyDisciplines(const Definitions& definitions)
{
    const auto holder = LastDefinitionWithDisciplines(definitions);
    return holder != nullptr ? &holder->DisciplineNames : nullptr;
}

// Empties the list, then copies the set's names into it in set order; a null
// set leaves the list empty.
void CopyDisciplines(const SortedStringSet* names, OwnedStringArray& out);

// The same count and, position by position, the same names without regard to
// case (two nulls equal, a null and a text not): another order is a change.
bool SameDisciplines(const OwnedStringArray& a, const OwnedStringArray& b);

// Replaces the set's names by those of the list; a name that is already there
// in another case is taken once.
void AssignDisciplines(SortedStringSet& target, const OwnedStringArray& names);
