/*
 * Resolves a class view binding to the two views it joins and merges the mappings of its
 * definitions. The views are looked up in the store on each call, by the names in the primary
 * definition, so nothing is cached here that a rename could make stale. The name and the composite
 * class name build on these lookups, and callers must expect null wherever a lookup fails.
 */
#include "viewsunits/csclassviewbinding.h"

#include "classstore/toplevelextension.h"
#include "classstore/vxclassstore.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"

CCSClassView* CCSClassViewBinding::GetClassView() const
{
    const COMClassViewBinding* primary = GetPrimaryDefinition();
    if (primary == nullptr || store_ == nullptr) return nullptr;
    return store_->FindItem<CCSClassView>(primary->ClassViewName.c_str());
}

CCSCompositeView* CCSClassViewBinding::GetCompositeView() const
{
    const COMClassViewBinding* primary = GetPrimaryDefinition();
    if (primary == nullptr || store_ == nullptr) return nullptr;
    return store_->FindItem<CCSCompositeView>(primary->CompositeName.c_str());
}

std::wstring CCSClassViewBinding::BuildName() const
{
    const COMClassViewBinding* primary = GetPrimaryDefinition();
    if (primary == nullptr) return std::wstring();
    std::wstring name;
    if (const CCSClassView* view = GetClassView()) {
        view->GetFullName(name, true);
    } else {
        // The stored name stands in for a view the store does not have: "V" and the composite name
        // "C" still give "V::C".
        name = primary->ClassViewName.view();
    }
    name += L"::";
    name += primary->CompositeName.view();
    return name;
}

const wchar_t* CCSClassViewBinding::GetCompositeClassName() const
{
    const CCSCompositeView* compositeView = GetCompositeView();
    const COMCompositeView* viewPrimary = compositeView != nullptr ? compositeView->GetPrimaryDefinition() : nullptr;
    return viewPrimary != nullptr ? viewPrimary->ClassName.c_str() : nullptr;
}

void CCSClassViewBinding::GetMappings(StringPairMap& out) const
{
    out.RemoveAll();
    for (const COMClassViewBinding* definition : GetDefinitions()) {
        // With A to X in one definition and A to Y in a later one, the map ends with A to Y.
        for (const auto& mapping : definition->Mappings) out.SetAt(mapping->From.c_str(), mapping->To.c_str());
    }
}

COMClassViewBinding* CCSClassViewBinding::CreateExtension(const COMClassViewBinding& primary,
                                                          COMVXClassLibrary& target)
{
    return CompleteTopLevelExtension(*this, target.AddClassViewBinding(), primary, target, false);
}
