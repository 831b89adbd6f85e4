#pragma once

#include "globalinclude/stringhelpers.h"

#include <algorithm>
#include <vector>

// Whether any of the definitions holds the name in the field, without regard
// to case. A name that an extension may give (a quantity type) is looked for
// in every definition, since the rename corrects every one that holds it.
template <class Definitions, class Definition, class Field>
bool AnyDefinitionNames(const Definitions& definitions, Field Definition::*field, const wchar_t* name)
{
    return std::any_of(definitions.begin(), definitions.end(), [&](const Definition* definition) {
        return StringEqualNoCase((definition->*field).c_str(), name);
    });
}
