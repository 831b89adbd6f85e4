/*
 * Keeps a merged class view in step with its definitions, and works out where a hidden node view
 * hangs. Definitions are added one by one, and extensions without an attribute wait in a list
 * until AttachWaitingExtensions runs. The names and locations rest on CollectNodePath, which
 * climbs from parent attribute to parent attribute. Parent links are GUIDs looked up in the store
 * at each call, so no pointer to a parent is kept. CreateExtension climbs the same links to extend
 * the parents first.
 */
#include "viewsunits/csclassview.h"

#include "classstore/attributemerge.h"
#include "classstore/toplevelextension.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/textref.h"

#include <algorithm>
#include <utility>

namespace {

// Holds the flag true for one scope and drops it on every way out, exceptions included. It resets
// to false rather than to the earlier value, so make one only while the flag is false, as
// CreateExtension does by testing first. A copy would clear the flag early, hence the deleted
// copies.
class ReentryGuard {
public:
    explicit ReentryGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~ReentryGuard() { flag_ = false; }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;

private:
    bool& flag_;
};

// Appends the names of the node attributes, each after a '.' unless the text is empty.
void AppendNodeNames(std::wstring& text, const std::vector<const CCSClassViewAttribute*>& path)
{
    for (const CCSClassViewAttribute* node : path) {
        // With names A and B, an empty text becomes "A.B" and "Top" becomes "Top.A.B".
        if (!text.empty()) text += L'.';
        text += TextRef(node->GetName()).view();
    }
}

} // namespace

void CCSClassView::AddDefinition(COMClassView& definition)
{
    CCSItemT::AddDefinition(definition);
    MergeAttributeDefinitionsLate(attributes_, definition, waitingExtensions_,
                                  [this] { return std::make_unique<CCSClassViewAttribute>(this); });
}

void CCSClassView::AttachWaitingExtensions()
{
    const bool keepOrphans = store_ != nullptr && store_->KeepsOrphanedDefinitions();
    ::AttachWaitingExtensions(attributes_, waitingExtensions_, GetName(), keepOrphans);
}

void CCSClassView::ClearDefinitions()
{
    CCSItemT::ClearDefinitions();
    // The attribute items themselves stay in the list, so pointers to them survive; only their
    // definitions go. The waiting extensions and bindings are plain pointers, and clearing those
    // lists destroys nothing.
    for (const auto& attribute : attributes_) attribute->ClearDefinitions();
    waitingExtensions_.clear();
    bindings_.clear();
}

void CCSClassView::GetAttributes(std::vector<CCSClassViewAttribute*>& out) const
{
    out.clear();
    for (const auto& attribute : attributes_) out.push_back(attribute.get());
}

CCSClassViewAttribute* CCSClassView::FindAttribute(const wchar_t* name) const
{
    return FindAttributeByName(attributes_, name);
}

std::size_t CCSClassView::IndexOfAttribute(const CCSClassViewAttribute* attribute) const
{
    const auto at = std::find_if(attributes_.begin(), attributes_.end(),
                                 [attribute](const auto& held) { return held.get() == attribute; });
    // A miss leaves the iterator at the end, so with three attributes a foreign one gives 3. Test
    // the result against the size before using it as an index.
    return static_cast<std::size_t>(at - attributes_.begin());
}

bool CCSClassView::HasParentView() const
{
    const COMClassView* primary = GetPrimaryDefinition();
    return primary != nullptr && !primary->ParentViewGUID.IsNull();
}

const CCSClassView* CCSClassView::GetTopParentView() const
{
    std::vector<const CCSClassView*> visited{this};
    const CCSClassView* top = this;
    while (const CCSClassView* parent = top->GetParentView()) {
        // If A names B and B names A, the walk from A stops at B and returns B; without the test
        // it would not end.
        if (std::find(visited.begin(), visited.end(), parent) != visited.end()) break;
        visited.push_back(parent);
        top = parent;
    }
    return top;
}

CCSClassView* CCSClassView::GetTopParentView()
{
    return const_cast<CCSClassView*>(std::as_const(*this).GetTopParentView());
}

CCSClassView* CCSClassView::GetParentView() const
{
    const COMClassView* primary = GetPrimaryDefinition();
    if (primary == nullptr || primary->ParentViewGUID.IsNull() || store_ == nullptr) return nullptr;
    return store_->FindClassViewByGuid(primary->ParentViewGUID);
}

CCSClassViewAttribute* CCSClassView::GetParentAttribute() const
{
    const CCSClassView* parent = GetParentView();
    if (parent == nullptr) return nullptr;
    // GetParentView returns a view only when there is a primary definition, so the primary needs
    // no second null test here.
    const std::size_t at = FindAttributeByGuid(parent->attributes_, GetPrimaryDefinition()->ParentAttributeGUID);
    return at < parent->attributes_.size() ? parent->attributes_[at].get() : nullptr;
}

// Climbs through node attributes, so it also ends at a view whose parent exists but lacks the
// named attribute; the view returned can then lie below the one GetTopParentView gives.
const CCSClassView* CCSClassView::CollectNodePath(std::vector<const CCSClassViewAttribute*>& path) const
{
    path.clear();
    std::vector<const CCSClassView*> visited{this};
    const CCSClassView* current = this;
    while (const CCSClassViewAttribute* node = current->GetParentAttribute()) {
        const CCSClassView* holder = node->GetClassView();
        if (std::find(visited.begin(), visited.end(), holder) != visited.end()) break;
        // The climb meets the lowest node first, so each is put in front: below T through N1 and
        // then N2, the path grows from {N2} to {N1, N2}.
        path.insert(path.begin(), node);
        visited.push_back(holder);
        current = holder;
    }
    return current;
}

void CCSClassView::GetFullName(std::wstring& out, bool withTop) const
{
    std::vector<const CCSClassViewAttribute*> path;
    const CCSClassView* top = CollectNodePath(path);
    out.clear();
    if (withTop) out = TextRef(top->GetName()).view();
    AppendNodeNames(out, path);
}

void CCSClassView::GetLocation(CLocationObject& out) const
{
    std::vector<const CCSClassViewAttribute*> path;
    const CCSClassView* top = CollectNodePath(path);
    out = CLocationObject();
    out.constructName = TextRef(top->GetName()).view();
    // A node view whose parent attribute cannot be found also has an empty path, and is then
    // located as a class view under its own name.
    if (path.empty()) {
        out.kind = ItemClassView;
        return;
    }
    out.kind = ItemClassViewAttribute;
    AppendNodeNames(out.subName, path);
}

std::wstring CCSClassView::GetQualifiedName() const
{
    CLocationObject location;
    GetLocation(location);
    if (location.kind != ItemClassViewAttribute) return location.constructName;
    return location.constructName + L'.' + location.subName;
}

void CCSClassView::GetBindings(std::vector<CCSClassViewBinding*>& out) const
{
    out.insert(out.end(), bindings_.begin(), bindings_.end());
}

bool CCSClassView::AddBinding(CCSClassViewBinding* binding)
{
    if (std::find(bindings_.begin(), bindings_.end(), binding) != bindings_.end()) return false;
    bindings_.push_back(binding);
    return true;
}

bool CCSClassView::RemoveBinding(const CCSClassViewBinding* binding)
{
    // AddBinding keeps the list free of repeats, so at most one entry goes.
    return std::erase(bindings_, binding) != 0;
}

COMClassView* CCSClassView::CreateExtension(const COMClassView& primary, COMVXClassLibrary& target)
{
    // Reached again through parent links that lead back here, the call returns null and ends the
    // circle.
    if (makingExtension_) return nullptr;
    if (CCSClassView* parent = GetParentView()) {
        const ReentryGuard guard(makingExtension_);
        // Runs before AddClassView below, so the parent's extension is asked for before this
        // view's own is added to the library.
        parent->GetEditableDefinition(true, &target, true);
    }
    return CompleteTopLevelExtension(*this, target.AddClassView(), primary, target, primary.ParentViewGUID.IsNull());
}

void CCSClassView::DisconnectWrappers()
{
    // Attributes have wrappers of their own, which disconnecting the view's wrapper alone would
    // not reach.
    for (const auto& attribute : attributes_) attribute->DisconnectWrapper();
    DisconnectWrapper();
}
