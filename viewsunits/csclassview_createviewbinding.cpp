/*
 * Finds the binding between a class view and a composite view, and creates it if there is none. A
 * new binding starts as a definition in a library, becomes an item of the store, and is then
 * entered in the lists of both views. All refusals come before the definition is added, so a
 * refused call leaves nothing half made.
 */
#include "classstore/definitionlibrary.h"
#include "classstore/editrefusal.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "objectmodel/guidsource.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"

#include <string>

namespace {

constexpr wchar_t kBindingWithoutComposite[] = L"The class view %ls cannot be bound: no composite view was given";
constexpr wchar_t kBindingInLockedLibrary[] =
    L"The class view %ls cannot be bound to %ls: the library \"%ls\" (%ls) cannot be edited";
constexpr wchar_t kBindingWithoutLibrary[] = L"The class view %ls cannot be bound to %ls: no library can take it";

} // namespace

CCSClassViewBinding* CCSClassView::FindBindingByCompositeName(const wchar_t* compositeName) const
{
    if (IsEmptyText(compositeName)) return nullptr;
    for (CCSClassViewBinding* binding : bindings_) {
        const COMClassViewBinding* primary = binding->GetPrimaryDefinition();
        // The name is compared with the one stored in the primary definition, without regard to
        // case. A binding that has no primary cannot match.
        if (primary != nullptr && StringEqualNoCase(primary->CompositeName.c_str(), compositeName)) return binding;
    }
    return nullptr;
}

CCSClassViewBinding* CCSClassView::FindBinding(const CCSCompositeView& compositeView) const
{
    return FindBindingByCompositeName(compositeView.GetName());
}

// Prefers the first library among the view's definitions that can be edited, so that the binding
// is kept beside its view. The root library is returned without that test, and without a store the
// result is null; the caller must check both.
COMVXClassLibrary* CCSClassView::GetBindingTargetLibrary() const
{
    for (const COMClassView* definition : GetDefinitions()) {
        if (!IsLibraryReadOnly(LibraryOf(*definition))) return LibraryOf(*definition);
    }
    return store_ != nullptr ? store_->GetRootLibrary() : nullptr;
}

CCSClassViewBinding* CCSClassView::CreateViewBinding(CCSCompositeView* compositeView, COMVXClassLibrary* library)
{
    const std::wstring_view viewName = TextRef(GetName()).view();
    if (compositeView == nullptr) {
        AllowRefusal(RefuseEdit(E_INVALIDARG, kBindingWithoutComposite, viewName));
        return nullptr;
    }
    // An existing binding is returned whatever library was asked for: the argument only places a
    // new one.
    if (CCSClassViewBinding* existing = FindBinding(*compositeView)) return existing;
    COMVXClassLibrary* target = library != nullptr ? library : GetBindingTargetLibrary();
    const std::wstring_view compositeName = TextRef(compositeView->GetName()).view();
    if (target == nullptr || store_ == nullptr) {
        AllowRefusal(RefuseEdit(E_FAIL, kBindingWithoutLibrary, viewName, compositeName));
        return nullptr;
    }
    // A binding made where it can never be saved would vanish at the next load.
    if (target->IsReadOnly()) {
        AllowRefusal(RefuseEdit(E_ACCESSDENIED, kBindingInLockedLibrary, viewName, compositeName, target->Name.view(),
                                target->GetPath().view()));
        return nullptr;
    }
    COMClassViewBinding& definition = target->AddClassViewBinding();
    NewItemGUID(definition.PrimaryGUID);
    definition.ClassViewName.Assign(GetName());
    definition.CompositeName.Assign(compositeView->GetName());
    // A view Person and a composite view PersonView give the name "Person::PersonView", under
    // which the store files the item.
    std::wstring name(definition.ClassViewName.view());
    name += L"::";
    name += definition.CompositeName.view();
    definition.Name = OwnedString(std::wstring_view(name));
    target->SetModifiedByDefinition(true);
    // An item already filed under this name is used again, and the new definition joins those it
    // has.
    CCSClassViewBinding& binding = store_->FindOrCreateItem<CCSClassViewBinding>(definition.Name);
    binding.AddDefinition(definition);
    // Both views must know the binding. Without this entry FindBinding would miss it, and the next
    // call would add another definition to the library.
    AddBinding(&binding);
    compositeView->AddBinding(&binding);
    return &binding;
}
