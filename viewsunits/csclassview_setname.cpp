/*
 * Renames a class view and carries the new name to whatever refers to it by name. Namesakes are
 * checked first, then the view is renamed, then its bindings follow, and last the attributes of
 * the other views in the store. A refused or unneeded rename stops before any of those references
 * are touched.
 */
#include "classstore/definitionlibrary.h"
#include "classstore/editrefusal.h"
#include "classstore/mergedcustomproperty.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxbxrmodule.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"

#include <string>
#include <vector>

namespace {

constexpr wchar_t kDuplicateName[] = L"The name given is a duplicate name";

} // namespace

bool CCSClassView::IsDisabled() const
{
    return HasCustomPropertyValue(*this, L"Disable", L"True");
}

// A view whose "Disable" is "True" gives up its name: the view renamed onto
// it is filed beside it, with its bindings, and the next combine merges the
// definitions of that name into one view.
EditResult CCSClassView::SetName(const wchar_t* name)
{
    // A change of case alone, such as "person" to "Person", counts as no change.
    if (StringEqualNoCase(GetName(), name)) return EditResult::Unchanged;
    bool besideNamesakes = false;
    if (store_ != nullptr) {
        // The search goes on after a disabled namesake, because a later one that is not disabled
        // still refuses the rename.
        for (const CCSClassView* other : store_->Index<CCSClassView>().FindItems(name)) {
            if (other == this) continue;
            if (!other->IsDisabled()) {
                CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, L"%ls\n", kDuplicateName);
                UserPromptRegistry::Current().Notify(kDuplicateName);
                return RefuseEdit(E_FAIL, kDuplicateName);
            }
            besideNamesakes = true;
        }
    }
    // Copied before the rename, as the references are found by the old name and the view no longer
    // has it afterwards. The name in the first definition is preferred to the view's own.
    const std::wstring formerName(GetDefinitions().empty() ? TextRef(GetName()).view()
                                                           : GetDefinitions().front()->Name.view());
    const EditResult result = besideNamesakes ? RenameBesideNamesakes(name) : Rename(name);
    if (result != EditResult::Written) return result;
    std::vector<CCSClassViewBinding*> bindings;
    GetBindings(bindings);
    for (CCSClassViewBinding* binding : bindings) {
        // The bindings must take the same path as the view: filed beside the namesake's if there
        // is one, plainly renamed if not.
        if (besideNamesakes) {
            binding->CorrectClassViewNameBesideNamesakes(formerName.c_str(), name);
        } else {
            binding->CorrectClassViewName(formerName.c_str(), name);
        }
    }
    CorrectNodeAttributesOfOtherViews(formerName.c_str(), name);
    return result;
}

void CCSClassView::CorrectNodeAttributesOfOtherViews(const wchar_t* oldName, const wchar_t* newName) const
{
    if (store_ == nullptr) return;
    for (const auto& entry : store_->Index<CCSClassView>()) {
        // Only the attributes of other views are corrected here, so this view's own are passed
        // over.
        if (entry.item.get() == this) continue;
        for (const auto& attribute : entry.item->attributes_)
            attribute->CorrectClassViewName(oldName, newName);
    }
}
