#include "viewsunits/cscompositeview.h"

EditResult CCSCompositeView::SetName(const wchar_t* name)
{
    if (GetDefinitions().empty()) return EditResult::Unchanged;
    // The name index holds one view per name: a taken name is refused rather
    // than leaving this view out of the index.
    return Rename(name);
}
