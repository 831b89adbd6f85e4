#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "viewsunits/csunitset.h"

bool CCSUnitSet::PostCombine(const wchar_t* name)
{
    if (GetPrimaryDefinition() != nullptr) return true;
    CVXBXRModule::Instance().LogMessage(3, L"    Removing Unit Set %ls, it is no longer in any included library\n",
                                        name);
    if (store_ != nullptr) {
        store_->DropDefinitions(*this);
    } else {
        ClearDefinitions();
    }
    return false;
}
