/*
 * Settles the view after libraries are combined. The view is given up when no primary definition
 * is left or its class is not in the store; otherwise it loses the attributes that have no
 * primary. Removals are logged under the name the caller passes.
 */
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/postcombinedrop.h"

namespace {

constexpr wchar_t kSomeAttributesRemoved[] =
    L"    Some attributes of Composite View %ls have been removed as they are no longer in any included library\n";

} // namespace

bool CCSCompositeView::PostCombine(const wchar_t* name)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    const COMCompositeView* primary = GetPrimaryDefinition();
    if (primary == nullptr) {
        module.LogMessage(LogSeverity::Warning, L"    Removing composite view %ls, it is no longer in any included library\n", name);
        return false;
    }
    // Without a store the class cannot be looked up, so this test is passed over.
    if (store_ != nullptr && store_->FindClass(primary->ClassName.c_str()) == nullptr) {
        module.LogMessage(LogSeverity::Warning, L"    Removing composite %ls, the class %ls is not defined\n", name, primary->ClassName);
        return LeaveStoreAfterCombine(*this, store_);
    }
    JoinPendingExtensions();
    if (DropChildrenWithoutPrimary(attributes_, store_)) module.LogMessage(LogSeverity::Warning, kSomeAttributesRemoved, name);
    return true;
}
