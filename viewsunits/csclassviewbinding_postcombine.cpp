/*
 * Decides after a combine whether a class view binding stays in the store, and links it to the two
 * views it names. PostCombine finds both by the names in the primary definition; a binding without
 * a primary or without one of the views is logged and handed to LeaveStoreAfterCombine, whose
 * result is returned.
 */
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/postcombinedrop.h"

#include <vector>

bool CCSClassViewBinding::PostCombine(const wchar_t* name)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    const COMClassViewBinding* primary = GetPrimaryDefinition();
    if (primary == nullptr) {
        module.LogMessage(LogSeverity::Warning, L"    Removing Class View Binding %ls, it is no longer in any included library\n", name);
        return LeaveStoreAfterCombine(*this, store_);
    }
    if (store_ == nullptr) return true;
    CCSClassView* view = store_->FindItem<CCSClassView>(primary->ClassViewName.c_str());
    if (view == nullptr) {
        module.LogMessage(LogSeverity::Warning, L"    Removing Class View Binding %ls, the Class View %ls is not defined\n", name,
                          primary->ClassViewName);
        return LeaveStoreAfterCombine(*this, store_);
    }
    CCSCompositeView* compositeView = store_->FindItem<CCSCompositeView>(primary->CompositeName.c_str());
    if (compositeView == nullptr) {
        module.LogMessage(LogSeverity::Warning, L"    Removing Class View Binding %ls, the Composite View %ls is not defined\n", name,
                          primary->CompositeName);
        return LeaveStoreAfterCombine(*this, store_);
    }
    // Both lookups come before these calls, so a binding that has to leave is not left listed by
    // one of the views.
    compositeView->AddBinding(this);
    view->AddBinding(this);
    return true;
}

void CCSClassViewBinding::TakeGUIDFromDefinitions()
{
    // Copied first, because ClearDefinitions empties the list that the loop would otherwise walk.
    const std::vector<COMClassViewBinding*> definitions = GetDefinitions().ToVector();
    ClearDefinitions();
    for (COMClassViewBinding* definition : definitions) AddDefinition(*definition);
}
