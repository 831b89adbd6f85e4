#include "viewsunits/csclassview.h"

#include "classstore/definitionlibrary.h"
#include "classstore/deletedefinition.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/logthresholdguard.h"
#include "viewsunits/csclassviewbinding.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// One view that a delete reaches: the whole view goes, or only its
// definition in the library. Views are never freed while their store lives
// (the ones that leave it are retired), so the plan may name them; their
// definitions are read when they are deleted.
struct ViewDeletion {
    CCSClassView* view;
    bool whole;
};

// The definition in the library decides: the only or primary one takes the
// whole view along, an extension goes alone.
bool GoesWhole(const CCSClassView& view, const COMVXClassLibrary* library)
{
    if (library == nullptr) return true;
    const auto& definitions = view.GetDefinitions();
    const COMClassView* inLibrary = FirstDefinitionIn(definitions, library);
    return inLibrary != nullptr && (definitions.size() == 1 || inLibrary == view.GetPrimaryDefinition());
}

bool Planned(const std::vector<ViewDeletion>& plan, const CCSClassView* view)
{
    return std::any_of(plan.begin(), plan.end(), [view](const ViewDeletion& step) { return step.view == view; });
}

// The view, then, unless it goes whole, the hidden views its attributes lead
// to, each planned the same way from the same library. A whole view's node
// views are left to the combine, which removes hidden views without a parent.
void PlanDeletion(CCSClassView& view, const COMVXClassLibrary* library, std::vector<ViewDeletion>& plan)
{
    if (Planned(plan, &view)) return;
    const bool whole = GoesWhole(view, library);
    plan.push_back({&view, whole});
    if (whole) return;
    std::vector<CCSClassViewAttribute*> attributes;
    view.GetAttributes(attributes);
    for (const CCSClassViewAttribute* attribute : attributes) {
        CCSClassView* node = attribute->GetReferencedClassView();
        if (node != nullptr && node->HasParentView()) PlanDeletion(*node, library, plan);
    }
}

} // namespace

// Every view is planned first and the store combines once at the end: a
// combine per node view would merge the items again under the walk.
bool CCSClassView::Delete(COMVXClassLibrary* library)
{
    if (store_ == nullptr) return false;
    std::vector<ViewDeletion> plan;
    PlanDeletion(*this, library, plan);
    bool removed = false;
    // Node views before the views above them, as each is deleted by the
    // operation of the view above before that one goes on.
    for (auto step = plan.rbegin(); step != plan.rend(); ++step) {
        CCSClassView& view = *step->view;
        std::vector<CCSClassViewBinding*> bindings;
        view.GetBindings(bindings);
        for (auto binding = bindings.rbegin(); binding != bindings.rend(); ++binding) {
            (*binding)->Delete(step->whole ? nullptr : library);
        }
        std::unique_ptr<CCSClassView> unindexed = step->whole ? store_->TakeItem(view) : nullptr;
        const std::vector<COMClassView*> definitions = view.GetDefinitions().ToVector();
        for (auto definition = definitions.rbegin(); definition != definitions.rend(); ++definition) {
            if (!step->whole && (*definition)->Library != library) continue;
            view.DeleteDefinition(*definition);
            removed = true;
        }
        if (step->whole) view.ClearDefinitions();
        // Retired before the combine, which no longer sees the view; its
        // wrappers are cut off at once.
        store_->Retire(std::move(unindexed));
    }
    const bool whole = plan.front().whole;
    const CLogThresholdGuard quiet(LogSeverity::Warning);
    if (removed || whole) store_->Combine();
    return whole;
}

void CCSClassView::DeleteDefinition(COMClassView* definition)
{
    RemoveDefinition(definition);
    ForgetChildDefinitions(attributes_, definition);
    std::erase_if(waitingExtensions_, [definition](const auto* child) { return child->Owner == definition; });
    DestroyInLibrary(definition);
}
