/*
 * Moves a class view from one library to another together with its node views and the bindings of
 * them all. Only definitions that the source library holds are moved; those in other libraries
 * stay where they are. The views and bindings are gathered first, then the view definitions move,
 * then those of the bindings.
 */
#include "viewsunits/csclassview.h"

#include "classstore/movedefinition.h"
#include "classstore/vxclassstore.h"
#include "viewsunits/classviewnodes.h"
#include "viewsunits/csclassviewbinding.h"

#include <algorithm>
#include <vector>

namespace {

// Moves the definitions of the items that the source library holds, in the
// order of its list.
template <class Item>
void MoveDefinitionsOf(const std::vector<Item*>& items, COMVXClassLibrary& from, COMVXClassLibrary& to)
{
    using Definition = typename Item::DefinitionType;
    // Collected before anything moves, since moving a definition changes the very list that is
    // being walked here.
    std::vector<Definition*> moving;
    for (const auto& definition : from.Definitions<Definition>()) {
        const bool ours = std::any_of(items.begin(), items.end(), [&](const Item* item) {
            const auto& held = item->GetDefinitions();
            return std::find(held.begin(), held.end(), definition.get()) != held.end();
        });
        if (ours) moving.push_back(definition.get());
    }
    for (Definition* definition : moving) MoveDefinition(*definition, from, to);
}

} // namespace

void CCSClassView::MoveToLibrary(COMVXClassLibrary& from, COMVXClassLibrary& to)
{
    std::vector<CCSClassView*> views{this};
    if (store_ != nullptr) {
        for (CCSClassView* view : NodeViewsOf(*store_, *this)) {
            // This view is already first in the list and must not be entered twice.
            if (view != this) views.push_back(view);
        }
    }
    std::vector<CCSClassViewBinding*> bindings;
    for (const CCSClassView* view : views) view->GetBindings(bindings);
    MoveDefinitionsOf(views, from, to);
    MoveDefinitionsOf(bindings, from, to);
}
