#pragma once

#include "classstore/takeowned.h"
#include "objectmodel/omvxclasslibrary.h"

#include <vector>

// The attribute items forget the attribute definitions that the parent
// definition holds, so that none points at them once the parent is destroyed
// and until the next combine merges the items again.
template <class AttributeList, class ParentDefinition>
void ForgetChildDefinitions(const AttributeList& attributes, const ParentDefinition* parent)
{
    for (const auto& attribute : attributes) {
        const auto held = attribute->GetDefinitions().ToVector();
        for (const auto* child : held) {
            if (child->Owner == parent) attribute->RemoveDefinition(child);
        }
    }
}

// Takes the definition out of its library's list of its kind and destroys it;
// the library is marked changed first, with the read-only warning when due.
template <class Definition>
void DestroyInLibrary(Definition* definition)
{
    COMVXClassLibrary* library = definition->Library;
    if (library == nullptr) return;
    library->SetModifiedByDefinition(true);
    TakeOwned(library->Definitions<Definition>(), definition);
}
