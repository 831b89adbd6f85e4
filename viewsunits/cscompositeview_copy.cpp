#include "viewsunits/cscompositeview.h"

#include "globalinclude/stringpairmap.h"

#include <algorithm>

void CCSCompositeView::CopyTo(CCSCompositeView& target) const
{
    // Each step is stored as far as the target can take it; a refused value
    // leaves the target's own.
    AllowRefusal(target.SetDisplayName(GetDisplayName()));
    AllowRefusal(target.SetDescription(GetDescription()));
    AllowRefusal(target.SetCategoryName(GetCategoryName()));
    StringPairMap properties;
    GetCustomProperties(properties);
    AllowRefusal(target.SetCustomProperties(properties));
    const COMCompositeView* primary = GetPrimaryDefinition();
    COMCompositeView* targetPrimary = target.GetPrimaryDefinition();
    if (primary != nullptr && targetPrimary != nullptr && target.AllDefinitionsEditable()) {
        targetPrimary->ClassName = primary->ClassName;
        targetPrimary->SetModified(true);
    }
    for (const auto& attribute : attributes_) {
        const COMCompositeView* editable = target.GetExistingEditableDefinition();
        const auto held = std::find_if(target.attributes_.rbegin(), target.attributes_.rend(), [editable](const auto& a) {
            const COMCompositeViewAttribute* attributePrimary = a->GetPrimaryDefinition();
            return editable != nullptr && attributePrimary != nullptr && attributePrimary->Owner == editable;
        });
        const CCSCompositeViewAttribute* anchor = held != target.attributes_.rend() ? held->get() : nullptr;
        CCSCompositeViewAttribute* copy = target.CreateAttribute(anchor, anchor != nullptr, attribute->GetName());
        if (copy != nullptr) attribute->CopyTo(*copy);
    }
}
