/*
 * Picks the link class of a class view and builds the texts that depend on it. GetLinkClassName
 * both chooses the class and keeps it on the view; the caption and the Link text take the class as
 * an argument and only read the view, as does the list of alternate classes.
 */
#include "forms/classviewform/classviewlinkclass.h"

#include "classstore/definitionlibrary.h"
#include "globalinclude/sortedstringset.h"
#include "globalinclude/stringhelpers.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"

namespace {

// One definition in a read-only library is enough; a view without definitions counts as not
// locked.
bool AnyClassViewDefinitionLocked(const CCSClassView& view)
{
    for (const COMClassView* definition : view.GetDefinitions()) {
        if (IsLibraryReadOnly(LibraryOf(*definition))) return true;
    }
    return false;
}

} // namespace

std::wstring GetLinkClassName(CCSClassView& view)
{
    std::wstring name = view.GetLinkClassName();
    // If the kept class is Pump and no binding serves it, the name is cleared and the loop below
    // takes the first binding with a class, say Valve, which is then kept.
    if (!name.empty() && view.FindBindingForClass(name.c_str()) == nullptr) name.clear();
    if (name.empty()) {
        std::vector<CCSClassViewBinding*> bindings;
        view.GetBindings(bindings);
        for (const CCSClassViewBinding* binding : bindings) {
            const wchar_t* className = binding->GetCompositeClassName();
            if (!IsEmptyText(className)) {
                name = className;
                break;
            }
        }
    }
    // The view is written to only when the name differs, so repeated calls settle on one result.
    if (name != view.GetLinkClassName()) view.SetLinkClassName(name);
    return name;
}

std::wstring ClassViewFormTitle(const CCSClassView& view, const std::wstring& linkClass)
{
    std::wstring part;
    // A locked definition alone does not make the view read-only: while the view is still editable
    // the caption says "Extend Only". An example is "Order [Extend Only, Showing links for Class
    // Pump]".
    if (AnyClassViewDefinitionLocked(view)) part = view.IsEditable() ? L"Extend Only" : L"Read Only";
    if (!linkClass.empty()) {
        if (!part.empty()) part += L", ";
        part += L"Showing links for Class " + linkClass;
    }
    std::wstring title = view.GetName();
    if (!part.empty()) title += L" [" + part + L"]";
    return title;
}

std::vector<std::wstring> AlternateLinkClasses(const CCSClassView& view)
{
    std::vector<CCSClassViewBinding*> bindings;
    view.GetBindings(bindings);
    SortedStringSet classes;
    for (const CCSClassViewBinding* binding : bindings) {
        const wchar_t* className = binding->GetCompositeClassName();
        if (!IsEmptyText(className)) classes.Add(className);
    }
    std::vector<std::wstring> names;
    // The names are copied out because the set ends with this function.
    for (const OwnedString& name : classes) names.emplace_back(name.view());
    return names;
}

std::wstring LinkTextFor(const CCSClassViewAttribute& attribute, const std::wstring& linkClass)
{
    const CCSClassView* view = attribute.GetClassView();
    if (view == nullptr || linkClass.empty()) return {};
    const CCSClassViewBinding* binding = view->FindBindingForClass(linkClass.c_str());
    if (binding == nullptr) return {};
    const wchar_t* mapped = binding->GetMappedCompositeAttribute(attribute.GetName());
    const COMClassViewBinding* primary = binding->GetPrimaryDefinition();
    // Both halves are needed, as in "Stock.Weight"; if either is missing the cell stays empty.
    if (mapped == nullptr || primary == nullptr) return {};
    return std::wstring(primary->CompositeName.view()) + L"." + mapped;
}
