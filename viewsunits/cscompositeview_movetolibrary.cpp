#include "viewsunits/cscompositeview.h"

#include "classstore/definitionlibrary.h"
#include "classstore/takeowned.h"

#include <memory>
#include <utility>

void CCSCompositeView::MoveToLibrary(COMVXClassLibrary& source, COMVXClassLibrary& target)
{
    COMCompositeView* definition = FirstDefinitionIn(GetDefinitions(), &source);
    std::unique_ptr<COMCompositeView> moved =
        definition != nullptr ? TakeOwned(source.CompositeViews, definition) : nullptr;
    if (moved == nullptr) return;
    // Its attribute definitions belong to it and follow without a change.
    moved->Library = &target;
    target.CompositeViews.push_back(std::move(moved));
    source.SetModifiedByDefinition(true);
    target.SetModifiedByDefinition(true);
}
