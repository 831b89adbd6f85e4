#pragma once

#include "globalinclude/ownedstring.h"

// The text of the last definition, in the item's order, whose field is neither
// null nor empty; null when none has one. The definitions stand from the lowest
// precedence to the root library, so the root library wins.
template <class Definitions, class Owner>
const wchar_t* LastNonEmptyText(const Definitions& definitions, OwnedString Owner::*field)
{
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        const OwnedString& text = (*it)->*field;
        if (!text.IsEmpty()) return text.c_str();
    }
    return nullptr;
}
