#include "classstore/csclass.h"

#include "classstore/definitionlibrary.h"
#include "classstore/takeowned.h"

#include <memory>
#include <utility>

void CCSClass::MoveToLibrary(COMVXClassLibrary& source, COMVXClassLibrary& target)
{
    COMClass* definition = FirstDefinitionIn(GetDefinitions(), &source);
    std::unique_ptr<COMClass> moved = definition != nullptr ? TakeOwned(source.Classes, definition) : nullptr;
    if (moved == nullptr) return;
    // Its attribute definitions belong to it and follow without a change.
    moved->Library = &target;
    target.Classes.push_back(std::move(moved));
    source.SetModifiedByDefinition(true);
    target.SetModifiedByDefinition(true);
}
