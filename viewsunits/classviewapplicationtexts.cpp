/*
 * Copies text members between class views through pointers to members, so that one routine can
 * trim, compare and write whichever field it is given.
 */
#include "viewsunits/classviewapplicationtexts.h"

#include "classstore/trimmedtext.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"

#include <utility>

void CopyApplicationText(const COMClassView& source, COMClassView& target, OwnedString COMClassView::*field)
{
    OwnedString value = TrimmedCategoryText((source.*field).c_str());
    // Returning here leaves the target unmodified: a text that differs only in case keeps the
    // target's spelling.
    if (vx::EqualNoCase(value.view(), TextRef((target.*field).c_str()).view())) return;
    target.*field = std::move(value);
    target.SetModified(true);
}

void CopyLaterApplicationTexts(const COMClassView& source, COMClassView& target)
{
    constexpr OwnedString COMClassView::*kFields[] = {&COMClassView::ApplicationOwner,
                                                      &COMClassView::ApplicationVersion, &COMClassView::Usage,
                                                      &COMClassView::Activity};
    for (const auto field : kFields) CopyApplicationText(source, target, field);
}
