/*
 * Renames the attribute in the merged item and in every definition, then tells the view.
 */
#include "viewsunits/cscompositeviewattribute.h"

#include "classstore/editrefusal.h"
#include "classstore/stringequal.h"
#include "globalinclude/textref.h"
#include "viewsunits/cscompositeview.h"

namespace {

constexpr wchar_t kAttributeInLockedLibrary[] =
    L"The attribute %ls cannot be renamed: a library that defines it cannot be edited";

} // namespace

EditResult CCSCompositeViewAttribute::SetName(const wchar_t* name)
{
    if (StringEqual(GetName(), name)) return EditResult::Unchanged;
    // Tested before the first write, so a refusal leaves no definition renamed while others keep
    // the old name.
    if (!AllDefinitionsEditable()) {
        return RefuseEdit(E_ACCESSDENIED, kAttributeInLockedLibrary, TextRef(GetName()).view());
    }
    // Copied now because the view still needs the old name after SetItemName has replaced it.
    const OwnedString oldName(GetName());
    const OwnedString newName(name);
    SetItemName(newName.c_str());
    for (COMCompositeViewAttribute* definition : GetDefinitions()) {
        definition->SetModified(true);
        definition->Name = newName;
    }
    if (view_ != nullptr) view_->OnAttributeRenamed(oldName.c_str(), newName.c_str());
    return EditResult::Written;
}
