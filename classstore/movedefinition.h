#pragma once

#include "classstore/takeowned.h"
#include "objectmodel/omvxclasslibrary.h"

#include <memory>
#include <utility>

// Moves the definition out of one library's list of its kind to the end of
// the other's; both libraries are marked changed. Nothing happens when
// the source does not hold it. Its attribute definitions belong to it and
// follow without a change.
template <class Definition>
void MoveDefinition(Definition& definition, COMVXClassLibrary& source, COMVXClassLibrary& target)
{
    std::unique_ptr<Definition> moved = TakeOwned(source.Definitions<Definition>(), &definition);
    if (moved == nullptr) return;
    moved->Library = &target;
    target.Definitions<Definition>().push_back(std::move(moved));
    source.SetModifiedByDefinition(true);
    target.SetModifiedByDefinition(true);
}
