#include "viewsunits/csclassview.h"

#include "classstore/copycommonproperties.h"
#include "classstore/trimmedtext.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"

#include <utility>

namespace {

// The application texts the copy carries after the class list, in the order
// it writes them; the date is the target's own.
constexpr OwnedString COMClassView::*kLaterApplicationFields[] = {
    &COMClassView::ApplicationOwner, &COMClassView::ApplicationVersion, &COMClassView::Usage,
    &COMClassView::Activity};

// The source's text, trimmed of the blanks, tabs and line feeds that the
// category setter trims, into the target when it differs without regard to
// case; an empty text and none are the same.
void CopyApplicationText(const COMClassView& source, COMClassView& target, OwnedString COMClassView::*field)
{
    OwnedString value = TrimmedCategoryText((source.*field).c_str());
    if (vx::EqualNoCase(value.view(), TextRef((target.*field).c_str()).view())) return;
    target.*field = std::move(value);
    target.SetModified(true);
}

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
    for (const auto field : kLaterApplicationFields) CopyApplicationText(*from, *to, field);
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
