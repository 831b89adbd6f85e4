#include "globalinclude/vxbxrmodule.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/postcombinedrop.h"

#include <string>
#include <vector>

namespace {

constexpr wchar_t kRemovingClassView[] = L"    Removing class view %ls, it is no longer in any included library\n";
constexpr wchar_t kRemovingNodeView[] =
    L"    Removing class view %ls, it was the hidden view of a Class View Node that no longer exists\n";
constexpr wchar_t kRemovingOrphanNodeView[] =
    L"    Removing class view %ls, it was the hidden view of a Class View that no longer exists\n";
constexpr wchar_t kSomeAttributesRemoved[] =
    L"    Some attributes of Class View %ls have been removed as they are no longer in any included library\n";

} // namespace

bool CCSClassView::PostCombine(const wchar_t* name)
{
    const COMClassView* primary = GetPrimaryDefinition();
    if (primary == nullptr) return Remove(kRemovingClassView, name);
    if (!primary->Visible && primary->ParentViewGUID.IsNull()) return Remove(kRemovingNodeView, name);
    if (!primary->ParentViewGUID.IsNull() && !HangsBelowPublicView()) return Remove(kRemovingOrphanNodeView, name);
    AttachWaitingExtensions();
    CorrectNodeVisibility();
    if (DropChildrenWithoutPrimary(attributes_, store_)) {
        CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, kSomeAttributesRemoved, name);
    }
    return true;
}

bool CCSClassView::Remove(const wchar_t* message, const wchar_t* name)
{
    CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, message, name);
    return LeaveStoreAfterCombine(*this, store_);
}

// Up through the node attributes: every view on the way must exist, and the
// walk must end at a view without a parent. Parent links that lead round in a
// circle end the walk at a view that still has one.
bool CCSClassView::HangsBelowPublicView() const
{
    std::vector<const CCSClassViewAttribute*> path;
    const COMClassView* top = CollectNodePath(path)->GetPrimaryDefinition();
    return !path.empty() && top != nullptr && top->ParentViewGUID.IsNull();
}

// Only the view in memory changes: the flag is written from the node links.
void CCSClassView::CorrectNodeVisibility()
{
    COMClassView* primary = GetPrimaryDefinition();
    if (!primary->Visible || primary->ParentAttributeGUID.IsNull()) return;
    std::wstring fullName;
    GetFullName(fullName, true);
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"    Correcting visiblity flag of class view node %ls\n", fullName);
    primary->Visible = false;
}
