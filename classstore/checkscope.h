#pragma once

#include "classstore/definitionlibrary.h"

#include <algorithm>

class COMVXClassLibrary;

// Whether a check looks at an item with these definitions: always when forced;
// with a library, when a definition lies in it; without one, when a definition
// lies in a library that is not a compiled class store. The library of an
// attribute or unit definition is that of its owning definition.
template <class Definitions>
bool IsInCheckScope(const Definitions& definitions, const COMVXClassLibrary* library, bool force)
{
    if (force) return true;
    return std::any_of(definitions.begin(), definitions.end(), [library](const auto* definition) {
        const COMVXClassLibrary* holder = LibraryOf(*definition);
        if (library != nullptr) return holder == library;
        return holder != nullptr && !holder->Compiled;
    });
}
