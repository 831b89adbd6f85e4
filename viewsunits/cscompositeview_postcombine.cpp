#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "viewsunits/cscompositeview.h"

bool CCSCompositeView::PostCombine(const wchar_t* name)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    const COMCompositeView* primary = GetPrimaryDefinition();
    if (primary == nullptr) {
        module.LogMessage(3, L"    Removing composite view %ls, it is no longer in any included library\n", name);
        return false;
    }
    if (store_ != nullptr && store_->FindClass(primary->ClassName.c_str()) == nullptr) {
        module.LogMessage(3, L"    Removing composite %ls, the class %ls is not defined\n", name, primary->ClassName);
        store_->DropDefinitions(*this);
        return false;
    }
    DropAttributesWithoutPrimary(name);
    return true;
}

void CCSCompositeView::DropAttributesWithoutPrimary(const wchar_t* name)
{
    bool dropped = false;
    for (std::size_t i = attributes_.size(); i-- > 0;) {
        if (attributes_[i]->GetPrimaryDefinition() != nullptr) continue;
        std::unique_ptr<CCSCompositeViewAttribute> attribute = std::move(attributes_[i]);
        attributes_.erase(attributes_.begin() + static_cast<std::ptrdiff_t>(i));
        if (store_ != nullptr) store_->Retire(std::move(attribute));
        dropped = true;
    }
    if (!dropped) return;
    CVXBXRModule::Instance().LogMessage(
        3,
        L"    Some attributes of Composite View %ls have been removed as they are no longer in any included library\n",
        name);
}
