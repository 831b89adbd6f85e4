/*
 * Adds, changes and removes single mappings of a class view binding by editing its definitions.
 * Both methods rest on the same rule: the last mapping from a name decides, and an empty target
 * cancels it. A mapping that cannot be changed where it stands is therefore overridden by one
 * appended to the editable definition.
 */
#include "classstore/definitionlibrary.h"
#include "classstore/editrefusal.h"
#include "classstore/itemedittexts.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"

#include <algorithm>
#include <memory>

namespace {

// Of two mappings of one name in a definition the later is in force: the
// file read again keeps only that one.
COMClassViewMapping* LastMappingFrom(const COMClassViewBinding& definition, const wchar_t* from)
{
    const auto at = std::find_if(definition.Mappings.rbegin(), definition.Mappings.rend(),
                                 [from](const auto& mapping) { return StringEqualNoCase(mapping->From.c_str(), from); });
    return at == definition.Mappings.rend() ? nullptr : at->get();
}

void AppendMapping(COMClassViewBinding& definition, const wchar_t* from, const wchar_t* to)
{
    definition.Mappings.push_back(std::make_unique<COMClassViewMapping>(from, to));
}

} // namespace

EditResult CCSClassViewBinding::SetMapping(const wchar_t* from, const wchar_t* to)
{
    COMClassViewBinding* editable = GetEditableDefinition(true, nullptr, false);
    if (editable == nullptr) return RefuseEdit(E_FAIL, kNoLibraryTakesEdit, L"mappings", TextRef(GetName()).view());
    // The mapping changed in place is the one in force within this definition; an earlier one from
    // the same name stays and remains without effect.
    if (COMClassViewMapping* mapping = LastMappingFrom(*editable, from)) {
        // The target is compared with regard to case, so a change of spelling alone is written.
        if (StringEqual(mapping->To.c_str(), to)) return EditResult::Unchanged;
        mapping->To.Assign(to);
        editable->SetModified(true);
        return EditResult::Written;
    }
    const COMClassViewBinding* primary = GetPrimaryDefinition();
    if (primary != nullptr && !primary->Write) {
        // The class view gains a definition beside the binding's, so that the
        // library that now maps the view also holds the view.
        if (CCSClassView* view = GetClassView()) view->GetEditableDefinition(true, nullptr, false);
        // If the editable definition is the primary itself, nothing is found here, as the search
        // above has already failed on it. Otherwise a primary with A to X and a new target Y leave
        // two entries in the editable definition, A to empty and then A to Y. The new mapping must
        // come last, or the empty one would cancel it.
        if (const COMClassViewMapping* own = LastMappingFrom(*primary, from)) {
            AppendMapping(*editable, own->From.c_str(), L"");
        }
    }
    AppendMapping(*editable, from, to);
    editable->SetModified(true);
    return EditResult::Written;
}

EditResult CCSClassViewBinding::RemoveMapping(const wchar_t* from)
{
    bool removed = false;
    for (COMClassViewBinding* definition : GetDefinitions()) {
        if (IsLibraryReadOnly(LibraryOf(*definition))) continue;
        auto& mappings = definition->Mappings;
        const auto at = std::find_if(mappings.begin(), mappings.end(),
                                     [from](const auto& mapping) { return StringEqualNoCase(mapping->From.c_str(), from); });
        if (at == mappings.end()) continue;
        // One mapping goes per definition. If a definition holds A to X and A to Y, the second
        // remains, and the check after the loop finds it unless a later mapping cancels it.
        mappings.erase(at);
        definition->SetModified(true);
        removed = true;
    }
    // Null means that no mapping from the name is in force any more, either because none is left
    // or because the last one has an empty target, so there is nothing to cancel.
    if (GetMappedCompositeAttribute(from) == nullptr) return removed ? EditResult::Written : EditResult::Unchanged;
    COMClassViewBinding* editable = GetEditableDefinition(true, nullptr, false);
    if (editable == nullptr) {
        if (removed) return EditResult::Written;
        return RefuseEdit(E_FAIL, kNoLibraryTakesEdit, L"mappings", TextRef(GetName()).view());
    }
    AppendMapping(*editable, from, L"");
    editable->SetModified(true);
    return EditResult::Written;
}
