#include "viewsunits/cscompositeview.h"

#include "classstore/copycommonproperties.h"

void CCSCompositeView::CopyTo(CCSCompositeView& target) const
{
    // A view is no copy of itself; its attribute list would grow under the walk.
    if (&target == this) return;
    // Each step is stored as far as the target can take it; a refused value
    // leaves the target's own.
    CopyCommonProperties(*this, target);
    const COMCompositeView* primary = GetPrimaryDefinition();
    COMCompositeView* targetPrimary = target.GetPrimaryDefinition();
    if (primary != nullptr && targetPrimary != nullptr && target.AllDefinitionsEditable()) {
        targetPrimary->ClassName = primary->ClassName;
        targetPrimary->SetModified(true);
    }
    // Each copy follows the attributes the target's editable definition
    // already holds, so the source's order is kept.
    for (const auto& attribute : attributes_) {
        const CCSCompositeViewAttribute* anchor = target.LastAttributeOfEditableDefinition();
        CCSCompositeViewAttribute* copy = target.CreateAttribute(anchor, anchor != nullptr, attribute->GetName());
        if (copy != nullptr) attribute->CopyTo(*copy);
    }
}
