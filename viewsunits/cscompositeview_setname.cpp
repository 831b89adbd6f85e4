#include "viewsunits/cscompositeview.h"

#include "globalinclude/textref.h"
#include "viewsunits/csclassviewbinding.h"

#include <string>
#include <vector>

EditResult CCSCompositeView::SetName(const wchar_t* name)
{
    if (GetDefinitions().empty()) return EditResult::Unchanged;
    const std::wstring oldName(TextRef(GetDefinitions().front()->Name.c_str()).view());
    // The name index holds one view per name: a taken name is refused rather
    // than leaving this view out of the index.
    const EditResult result = Rename(name);
    if (result != EditResult::Written) return result;
    // A binding renames itself after the view it names; the list stays as it is.
    const std::vector<CCSClassViewBinding*> bindings = bindings_;
    for (CCSClassViewBinding* binding : bindings) binding->CorrectCompositeName(oldName.c_str(), GetName());
    return result;
}
