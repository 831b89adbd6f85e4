#include "classstore/definitionlibrary.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "objectmodel/guidsource.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"

#include <string>

CCSClassViewBinding* CCSClassView::FindBindingByCompositeName(const wchar_t* compositeName) const
{
    if (IsEmptyText(compositeName)) return nullptr;
    for (CCSClassViewBinding* binding : bindings_) {
        const COMClassViewBinding* primary = binding->GetPrimaryDefinition();
        if (primary != nullptr && StringEqualNoCase(primary->CompositeName.c_str(), compositeName)) return binding;
    }
    return nullptr;
}

CCSClassViewBinding* CCSClassView::CreateViewBinding(CCSCompositeView& compositeView, COMVXClassLibrary* library)
{
    if (CCSClassViewBinding* existing = FindBindingByCompositeName(compositeView.GetName())) return existing;
    COMVXClassLibrary* target = library;
    for (const COMClassView* definition : GetDefinitions()) {
        if (target != nullptr) break;
        if (!IsLibraryReadOnly(LibraryOf(*definition))) target = LibraryOf(*definition);
    }
    if (target == nullptr && store_ != nullptr) target = store_->GetRootLibrary();
    if (target == nullptr || store_ == nullptr) return nullptr;
    COMClassViewBinding& definition = target->AddClassViewBinding();
    NewItemGUID(definition.PrimaryGUID);
    definition.ClassViewName.Assign(GetName());
    definition.CompositeName.Assign(compositeView.GetName());
    std::wstring name(definition.ClassViewName.view());
    name += L"::";
    name += definition.CompositeName.view();
    definition.Name = OwnedString(std::wstring_view(name));
    target->SetModifiedByDefinition(true);
    CCSClassViewBinding& binding = store_->FindOrCreateItem<CCSClassViewBinding>(definition.Name.c_str());
    binding.AddDefinition(definition);
    AddBinding(&binding);
    compositeView.AddBinding(&binding);
    return &binding;
}
