#include "viewsunits/csclassview.h"

#include "classstore/copycommonproperties.h"
#include "viewsunits/classviewapplicationtexts.h"

namespace {

// The application fields are the primary's alone: the target takes them only
// when no library of its definitions is locked.
void CopyApplicationFields(const CCSClassView& source, CCSClassView& target)
{
    const COMClassView* from = source.GetPrimaryDefinition();
    COMClassView* to = target.GetPrimaryDefinition();
    if (from == nullptr || to == nullptr) return;
    const bool editable = target.AllDefinitionsEditable();
    if (editable) CopyApplicationText(*from, *to, &COMClassView::Application);
    AllowRefusal(target.SetApplicationClassList(from->ApplicationClasses));
    if (!editable) return;
    CopyLaterApplicationTexts(*from, *to);
}

} // namespace

void CCSClassView::CopyTo(CCSClassView& target, bool copyMappings) const
{
    // A view is no copy of itself; its attribute list would grow under the walk.
    if (&target == this) return;
    // Each step is stored as far as the target can take it; a refused value
    // leaves the target's own.
    CopyCommonProperties(*this, target);
    CopyApplicationFields(*this, target);
    for (const auto& attribute : attributes_) {
        CCSClassViewAttribute* copy = target.AppendAttribute(attribute->GetName());
        if (copy != nullptr) attribute->CopyTo(*copy, copyMappings);
    }
}
