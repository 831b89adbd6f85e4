#pragma once

#include "objectmodel/omassociation.h"
#include "objectmodel/omattribute.h"
#include "objectmodel/omclass.h"
#include "objectmodel/omclassview.h"
#include "objectmodel/omclassviewbinding.h"
#include "objectmodel/omcompositeview.h"
#include "objectmodel/omenumeration.h"
#include "objectmodel/omquantitytype.h"
#include "objectmodel/omunitset.h"
#include "objectmodel/omvxclasslibrary.h"

#include <algorithm>
#include <vector>

// The library that holds a definition: its own for the top-level kinds, that of
// the parent definition for attributes and units of measure. Null for a
// definition that no library holds.
template <class Definition>
    requires kIsLibraryDefinition<Definition>
COMVXClassLibrary* LibraryOf(const Definition& definition)
{
    return definition.Library;
}

inline COMVXClassLibrary* LibraryOf(const COMAttribute& definition)
{
    return definition.Owner != nullptr ? definition.Owner->Library : nullptr;
}
inline COMVXClassLibrary* LibraryOf(const COMClassViewAttribute& definition)
{
    return definition.Owner != nullptr ? definition.Owner->Library : nullptr;
}
inline COMVXClassLibrary* LibraryOf(const COMCompositeViewAttribute& definition)
{
    return definition.Owner != nullptr ? definition.Owner->Library : nullptr;
}
inline COMVXClassLibrary* LibraryOf(const COMUOM& definition)
{
    return definition.Owner != nullptr ? definition.Owner->Library : nullptr;
}

// Marks the library of a changed definition: the read-only warning when its file
// is read-only, then the modified flag when it is not yet set.
template <class Definition>
void MarkDefinitionChanged(const Definition& definition)
{
    SetLibraryModifiedByDefinition(LibraryOf(definition), true);
}

// The first of the definitions that the library holds; null when none does.
template <class Definitions>
typename Definitions::value_type FirstDefinitionIn(const Definitions& definitions, const COMVXClassLibrary* library)
{
    const auto at = std::find_if(definitions.begin(), definitions.end(),
                                 [library](const auto* definition) { return LibraryOf(*definition) == library; });
    return at == definitions.end() ? nullptr : *at;
}

// A definition of a compiled class store, which an edit never changes.
template <class Definition>
bool IsInCompiledLibrary(const Definition& definition)
{
    const COMVXClassLibrary* library = LibraryOf(definition);
    return library != nullptr && library->Compiled;
}
