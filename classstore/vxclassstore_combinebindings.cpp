/*
 * Puts the bindings between class views and composite views in order once the definitions are
 * joined. MoveUpgradedBindings carries binding definitions over to the library of their class
 * view. CreateMissingBindings handles views that have a parent: such a view either becomes public,
 * when its own bindings have no composite view in common with its ancestors, or receives the
 * bindings that its ancestors have and it lacks.
 */
#include "classstore/combinepass.h"
#include "classstore/definitionlibrary.h"
#include "classstore/takeowned.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Null when the binding has no primary definition, so callers have to expect a null name.
const wchar_t* CompositeNameOf(const CCSClassViewBinding& binding)
{
    const COMClassViewBinding* primary = binding.GetPrimaryDefinition();
    return primary != nullptr ? primary->CompositeName.c_str() : nullptr;
}

// The parent view, its parent and so on up to a public view; a parent link
// that leads back to a view met already ends the walk.
std::vector<const CCSClassView*> AncestorsOf(const CCSClassView& view)
{
    std::vector<const CCSClassView*> ancestors;
    const CCSClassView* current = view.GetParentView();
    // The two tests catch different loops: one leads back to the starting view, the other runs
    // among the ancestors alone. For A with parent B, B with parent C and C with parent B, the
    // result is B, C.
    while (current != nullptr && current != &view &&
           std::find(ancestors.begin(), ancestors.end(), current) == ancestors.end()) {
        ancestors.push_back(current);
        current = current->GetParentView();
    }
    return ancestors;
}

bool NamesComposite(const std::vector<CCSClassViewBinding*>& bindings, const wchar_t* compositeName)
{
    return std::any_of(bindings.begin(), bindings.end(), [compositeName](const CCSClassViewBinding* binding) {
        return StringEqualNoCase(CompositeNameOf(*binding), compositeName);
    });
}

// One composite view in common with one ancestor is enough. A view without bindings gives false,
// which is why the caller tests for that case separately.
bool SharesAnyComposite(const CCSClassView& view, const std::vector<CCSClassViewBinding*>& own)
{
    for (const CCSClassView* ancestor : AncestorsOf(view)) {
        std::vector<CCSClassViewBinding*> theirs;
        ancestor->GetBindings(theirs);
        for (const CCSClassViewBinding* binding : own) {
            if (NamesComposite(theirs, CompositeNameOf(*binding))) return true;
        }
    }
    return false;
}

// Adds the composite view names that the views above the view are bound to.
void CollectAncestorCompositeNames(const CCSClassView& view, SortedStringSet& names)
{
    for (const CCSClassView* ancestor : AncestorsOf(view)) {
        std::vector<CCSClassViewBinding*> bindings;
        ancestor->GetBindings(bindings);
        for (const CCSClassViewBinding* binding : bindings) {
            const wchar_t* compositeName = CompositeNameOf(*binding);
            if (compositeName != nullptr) names.Add(compositeName);
        }
    }
}

// Expects a view with a primary definition; CreateMissingBindings has returned before this call if
// there is none.
void MakeNodeViewPublic(CCSClassView& view)
{
    std::wstring fullName;
    // The full name is taken while the parent links are still set, since they are cleared below.
    view.GetFullName(fullName, true);
    CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, L"  Making Class View node %ls a public Class View\n", fullName);
    // ValidateItemName refuses periods, so a full name such as "Pump.Motor" becomes "Pump_Motor".
    std::replace(fullName.begin(), fullName.end(), L'.', L'_');
    COMClassView* primary = view.GetPrimaryDefinition();
    primary->ParentViewGUID = vx::com::kNullGuid;
    primary->ParentAttributeGUID = vx::com::kNullGuid;
    primary->Visible = true;
    MarkDefinitionChanged(*primary);
    AllowRefusal(view.SetName(fullName.c_str()));
    std::vector<CCSClassViewBinding*> bindings;
    view.GetBindings(bindings);
    // Has to follow the renaming, so that the bindings are rebuilt with the view's new name in
    // place.
    for (CCSClassViewBinding* binding : bindings) AllowRefusal(binding->RebuildName());
}

} // namespace

// The upgrade made every binding in the library of its composite view; it
// belongs beside its class view.
void CombinePass::MoveUpgradedBindings()
{
    const NameIndex<CCSClassViewBinding>& bindings = store_.Index<CCSClassViewBinding>();
    for (std::size_t i = bindings.size(); i-- > 0;) {
        COMClassViewBinding* binding = bindings[i].item->GetPrimaryDefinition();
        const CCSClassView* view =
            binding != nullptr ? store_.FindItem<CCSClassView>(binding->ClassViewName.c_str()) : nullptr;
        const COMClassView* viewPrimary = view != nullptr ? view->GetPrimaryDefinition() : nullptr;
        if (viewPrimary == nullptr) continue;
        COMVXClassLibrary* from = binding->Library;
        COMVXClassLibrary* to = viewPrimary->Library;
        // A class store is never written, so nothing may move into one.
        if (from == nullptr || to == nullptr || from == to || to->Compiled) continue;
        // Ownership passes through this local pointer: the definition leaves the old library's
        // list here and enters the new one's below. If nothing was taken out, both libraries stay
        // untouched.
        std::unique_ptr<COMClassViewBinding> moved = TakeOwned(from->ClassViewBindings, binding);
        if (moved == nullptr) continue;
        // The back link must name the library that owns the definition, as the test above and
        // later steps read it.
        moved->Library = to;
        to->ClassViewBindings.push_back(std::move(moved));
        // Both libraries count as modified, one for the definition it lost and the other for the
        // one it gained.
        from->SetModifiedByDefinition(true);
        to->SetModifiedByDefinition(true);
    }
}

void CombinePass::CreateMissingBindings(CCSClassView& view)
{
    const COMClassView* primary = view.GetPrimaryDefinition();
    // A null parent GUID marks a view that is public already, which needs nothing from this step.
    if (primary == nullptr || primary->ParentViewGUID.IsNull()) return;
    std::vector<CCSClassViewBinding*> own;
    view.GetBindings(own);
    // A view with no bindings of its own does not become public; it goes on to take over those of
    // its ancestors.
    if (!own.empty() && !SharesAnyComposite(view, own)) {
        MakeNodeViewPublic(view);
        return;
    }
    SortedStringSet names;
    CollectAncestorCompositeNames(view, names);
    COMVXClassLibrary* library = primary->Library;
    if (library == nullptr || library->Compiled) return;
    for (const OwnedString& name : names) {
        CCSCompositeView* composite = store_.FindItem<CCSCompositeView>(name.c_str());
        // With ancestors bound to X and Y and the view bound to X, only Y gets a new binding. A
        // name that no composite view in the store answers to is passed over.
        if (composite == nullptr || NamesComposite(own, name.c_str())) continue;
        std::wstring fullName;
        view.GetFullName(fullName, true);
        CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, L"Creating missing binding for to Composite %ls for node %ls\n", name,
                                            fullName);
        view.CreateViewBinding(composite, library);
    }
}
