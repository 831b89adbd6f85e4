#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "viewsunits/csclassview.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kRemovingClassView[] = L"    Removing class view %ls, it is no longer in any included library\n";
constexpr wchar_t kRemovingNodeView[] =
    L"    Removing class view %ls, it was the hidden view of a Class View Node that no longer exists\n";
constexpr wchar_t kRemovingOrphanNodeView[] =
    L"    Removing class view %ls, it was the hidden view of a Class View that no longer exists\n";

} // namespace

bool CCSClassView::PostCombine(const wchar_t* name)
{
    const COMClassView* primary = GetPrimaryDefinition();
    if (primary == nullptr) return Remove(kRemovingClassView, name);
    if (!primary->Visible && primary->ParentViewGUID.IsNull()) return Remove(kRemovingNodeView, name);
    if (!primary->ParentViewGUID.IsNull() && !HangsBelowPublicView()) return Remove(kRemovingOrphanNodeView, name);
    CorrectNodeVisibility();
    DropAttributesWithoutPrimary(name);
    return true;
}

bool CCSClassView::Remove(const wchar_t* message, const wchar_t* name)
{
    CVXBXRModule::Instance().LogMessage(3, message, name);
    if (store_ != nullptr) {
        store_->DropDefinitions(*this);
    } else {
        ClearDefinitions();
    }
    return false;
}

// Up through the node attributes: every view on the way must exist, and the
// walk must end at a view without a parent. Parent links that lead round in a
// circle never reach one.
bool CCSClassView::HangsBelowPublicView() const
{
    const CCSClassViewAttribute* attribute = GetParentAttribute();
    std::vector<const CCSClassView*> visited{this};
    while (attribute != nullptr) {
        const CCSClassView* holder = attribute->GetClassView();
        if (std::find(visited.begin(), visited.end(), holder) != visited.end()) return false;
        visited.push_back(holder);
        const COMClassView* primary = holder->GetPrimaryDefinition();
        if (primary == nullptr) return false;
        if (primary->ParentViewGUID.IsNull()) return true;
        attribute = holder->GetParentAttribute();
    }
    return false;
}

// Only the view in memory changes: the flag is written from the node links.
void CCSClassView::CorrectNodeVisibility()
{
    COMClassView* primary = GetPrimaryDefinition();
    if (!primary->Visible || primary->ParentAttributeGUID.IsNull()) return;
    std::wstring fullName;
    GetFullName(fullName, true);
    CVXBXRModule::Instance().LogMessage(1, L"    Correcting visiblity flag of class view node %ls\n", fullName);
    primary->Visible = false;
}

void CCSClassView::DropAttributesWithoutPrimary(const wchar_t* name)
{
    bool dropped = false;
    for (std::size_t i = attributes_.size(); i-- > 0;) {
        if (attributes_[i]->GetPrimaryDefinition() != nullptr) continue;
        std::unique_ptr<CCSClassViewAttribute> attribute = std::move(attributes_[i]);
        attributes_.erase(attributes_.begin() + static_cast<std::ptrdiff_t>(i));
        if (store_ != nullptr) store_->Retire(std::move(attribute));
        dropped = true;
    }
    if (!dropped) return;
    CVXBXRModule::Instance().LogMessage(
        3, L"    Some attributes of Class View %ls have been removed as they are no longer in any included library\n",
        name);
}
