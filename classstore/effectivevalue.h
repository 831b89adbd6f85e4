#pragma once

#include "globalinclude/ownedstring.h"

// The last definition, in the item's order, whose field is neither null nor
// empty: the one that gives the effective value. Null when none has one.
template <class Definitions, class Owner>
typename Definitions::value_type LastDefinitionWithText(const Definitions& definitions, OwnedString Owner::*field)
{
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        if (!((*it)->*field).IsEmpty()) return *it;
    }
    return nullptr;
}

// The text of the last definition, in the item's order, whose field is neither
// null nor empty; null when none has one. The definitions stand from the lowest
// precedence to the root library, so the root library wins.
template <class Definitions, class Owner>
const wchar_t* LastNonEmptyText(const Definitions& definitions, OwnedString Owner::*field)
{
    const auto holder = LastDefinitionWithText(definitions, field);
    return holder != nullptr ? (holder->*field).c_str() : nullptr;
}
