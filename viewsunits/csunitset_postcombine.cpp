/*
 * Decides after a combine whether the unit set stays: one with a primary definition does, any
 * other is logged and leaves the store.
 */
#include "globalinclude/vxbxrmodule.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/postcombinedrop.h"

bool CCSUnitSet::PostCombine(const wchar_t* name)
{
    if (GetPrimaryDefinition() != nullptr) return true;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, L"    Removing Unit Set %ls, it is no longer in any included library\n",
                                        name);
    return LeaveStoreAfterCombine(*this, store_);
}
