#include "viewsunits/csclassviewbinding.h"

#include "classstore/toplevelextension.h"
#include "classstore/vxclassstore.h"
#include "viewsunits/cscompositeview.h"

const wchar_t* CCSClassViewBinding::GetCompositeClassName() const
{
    const COMClassViewBinding* primary = GetPrimaryDefinition();
    if (primary == nullptr || store_ == nullptr) return nullptr;
    const CCSCompositeView* compositeView = store_->FindItem<CCSCompositeView>(primary->CompositeName.c_str());
    const COMCompositeView* viewPrimary = compositeView != nullptr ? compositeView->GetPrimaryDefinition() : nullptr;
    return viewPrimary != nullptr ? viewPrimary->ClassName.c_str() : nullptr;
}

void CCSClassViewBinding::GetMappings(StringPairMap& out) const
{
    out.RemoveAll();
    for (const COMClassViewBinding* definition : GetDefinitions()) {
        for (const auto& mapping : definition->Mappings) out.SetAt(mapping->From.c_str(), mapping->To.c_str());
    }
}

COMClassViewBinding* CCSClassViewBinding::CreateExtension(const COMClassViewBinding& primary,
                                                          COMVXClassLibrary& target)
{
    return CompleteTopLevelExtension(*this, target.AddClassViewBinding(), primary, target, false);
}
