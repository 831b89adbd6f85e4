/*
 * Keeps the bindings of a class view in step with its node views and answers questions through
 * them. Creating and removing run over the node views as well, while the lookups and the
 * correction of names use only the bindings of the view itself. A usage is found by going from the
 * binding to its composite view and on to the mapped attribute there.
 */
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "globalinclude/usageinfo.h"
#include "platform/format.h"
#include "viewsunits/classviewnodes.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <vector>

namespace {

constexpr wchar_t kMappedToCompositeAttribute[] = L"The Class View Attribute is mapped to Composite Attribute %ls::%ls";

// The first of the bindings whose composite view is of the class.
CCSClassViewBinding* BindingToClass(const std::vector<CCSClassViewBinding*>& bindings, const wchar_t* className)
{
    for (CCSClassViewBinding* binding : bindings) {
        if (StringEqualNoCase(binding->GetCompositeClassName(), className)) return binding;
    }
    return nullptr;
}

} // namespace

void CCSClassView::CreateNodeViewBindings(CCSCompositeView& compositeView)
{
    if (store_ == nullptr) return;
    for (CCSClassView* view : NodeViewsOf(*store_, *this)) {
        // Views that are already bound are left alone, so the call can be repeated without making
        // second bindings.
        if (view->FindBinding(compositeView) == nullptr) view->CreateViewBinding(&compositeView, nullptr);
    }
}

bool CCSClassView::RemoveViewBinding(const wchar_t* compositeName)
{
    CCSClassViewBinding* own = FindBindingByCompositeName(compositeName);
    // The view's own binding decides: if it has none of that name, the node views are not searched
    // either and the answer is false.
    if (own == nullptr || store_ == nullptr) return false;
    own->Delete(nullptr);
    for (CCSClassView* view : NodeViewsOf(*store_, *this)) {
        // The list of node views can hold this view too, whose binding is already deleted.
        if (view == this) continue;
        if (CCSClassViewBinding* binding = view->FindBindingByCompositeName(compositeName)) binding->Delete(nullptr);
    }
    return true;
}

// An exact match of the class wins over one through inheritance. If Derived comes from Base and
// only Base has a bound composite view, the direct search fails and the walk finds the binding of
// Base.
CCSClassViewBinding* CCSClassView::FindBindingForClass(const wchar_t* className) const
{
    if (IsEmptyText(className)) return nullptr;
    if (CCSClassViewBinding* direct = BindingToClass(bindings_, className)) return direct;
    const CCSClass* found = store_ != nullptr ? store_->FindClass(className) : nullptr;
    if (found == nullptr) return nullptr;
    std::vector<CCSClass*> inheritance;
    found->GetInheritanceList(inheritance);
    // The walk starts at 1 because the class itself was already tried above. The first match in
    // the order of the list is taken.
    for (std::size_t i = 1; i < inheritance.size(); ++i) {
        if (CCSClassViewBinding* binding = BindingToClass(bindings_, inheritance[i]->GetName())) return binding;
    }
    return nullptr;
}

void CCSClassView::FindMappedAttributeUsages(const wchar_t* name, CUsageInfo& usages) const
{
    for (const CCSClassViewBinding* binding : bindings_) {
        const CCSCompositeView* compositeView = binding->GetCompositeView();
        if (compositeView == nullptr) continue;
        const wchar_t* mapped = binding->GetMappedCompositeAttribute(name);
        // A binding without a mapping for the name, or with one to an attribute that the composite
        // view does not have, adds no usage.
        const CCSCompositeViewAttribute* target = mapped != nullptr ? compositeView->FindAttribute(mapped) : nullptr;
        if (target == nullptr) continue;
        usages.AddUsage(target->GetLocation(CCSCompositeViewAttribute::kNameColumn), target->GetName(),
                        vx::Format(kMappedToCompositeAttribute, compositeView->GetName(), target->GetName()));
    }
}

void CCSClassView::CorrectMappedAttributeName(const wchar_t* oldName, const wchar_t* newName) const
{
    // The method can be const because only the bindings change, not the view's list of them.
    for (CCSClassViewBinding* binding : bindings_) binding->CorrectClassViewAttributeName(oldName, newName);
}
