/*
 * Implements how automation clients read and write the name and texts of a class view. Each method
 * hands its own name and a lambda to Run, and helpers inside raise failures on the record that Run
 * supplies. The display name, description and category share GetText and PutText, which take the
 * view's getter or setter as a member pointer; put_Name needs further tests and has a path of its
 * own.
 */
#include "viewsunits/cocsclassview.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"

namespace com = vx::com;

void RaiseClassViewNotEditable(VXComException& record, const CCSClassView& view)
{
    ThrowVXComException(record, E_FAIL, kClassViewNotEditable, TextRef(view.GetName()).view());
}

void CheckClassViewEditTaken(VXComException& record, EditResult result, const CCSClassView& view)
{
    if (result == EditResult::Refused) RaiseClassViewNotEditable(record, view);
}

namespace {

// Another class view of the name (A-Z folded) keeps it unless it is disabled;
// the view itself may change the case of its own name. Tested here so that a
// client hears of it without the notice the user interface shows.
void CheckNameFree(VXComException& record, const CCSClassView& view, const wchar_t* name)
{
    const CVXClassStore* store = view.GetClassStore();
    // An empty name passes here on purpose: SetName refuses it, and put_Name then answers
    // E_INVALIDARG.
    if (store == nullptr || IsEmptyText(name)) return;
    for (const CCSClassView* other : store->Index<CCSClassView>().FindItems(name)) {
        if (other != &view && !other->IsDisabled()) ThrowVXComException(record, E_FAIL, kClassViewNameTaken);
    }
}

} // namespace

HRESULT CoCSClassView::GetText(const wchar_t* methodName, com::Bstr* out, TextGetter getter)
{
    return Run(methodName, [&](VXComException& record) {
        CheckOutPointer(record, out);
        // A getter may answer null, which the line below turns into an empty string.
        const wchar_t* text = (Connected(record).*getter)();
        *out = com::Bstr(text != nullptr ? text : L"");
    });
}

HRESULT CoCSClassView::PutText(const wchar_t* methodName, const com::Bstr& text, TextSetter setter)
{
    return Run(methodName, [&](VXComException& record) {
        CCSClassView& view = Connected(record);
        // Tested before the setter runs; a setter that still answers Refused raises the same
        // error.
        if (!view.IsEditable()) RaiseClassViewNotEditable(record, view);
        CheckClassViewEditTaken(record, (view.*setter)(text.Get()), view);
    });
}

HRESULT CoCSClassView::put_Name(const com::Bstr& name)
{
    return Run(L"CoCSClassView::put_Name", [&](VXComException& record) {
        CCSClassView& view = Connected(record);
        // This comes before the name test, so a view that may not be edited reports that even when
        // the name is also taken.
        if (!view.AllDefinitionsEditable()) RaiseClassViewNotEditable(record, view);
        CheckNameFree(record, view, name.Get());
        if (view.SetName(name.Get()) != EditResult::Refused) return;
        // The rename left its reason on the thread: the name is empty.
        record.SetResult(IsEmptyText(name.Get()) ? E_INVALIDARG : E_FAIL);
        Rethrow(record);
    });
}

HRESULT CoCSClassView::get_Name(com::Bstr* name) { return GetText(L"CoCSClassView::get_Name", name, &CCSClassView::GetName); }

HRESULT CoCSClassView::put_DisplayName(const com::Bstr& displayName)
{
    return PutText(L"CoCSClassView::put_DisplayName", displayName, &CCSClassView::SetDisplayName);
}

HRESULT CoCSClassView::get_DisplayName(com::Bstr* displayName)
{
    return GetText(L"CoCSClassView::get_DisplayName", displayName, &CCSClassView::GetDisplayName);
}

HRESULT CoCSClassView::put_Description(const com::Bstr& description)
{
    return PutText(L"CoCSClassView::put_Description", description, &CCSClassView::SetDescription);
}

HRESULT CoCSClassView::get_Description(com::Bstr* description)
{
    return GetText(L"CoCSClassView::get_Description", description, &CCSClassView::GetDescription);
}

HRESULT CoCSClassView::put_CategoryName(const com::Bstr& categoryName)
{
    return PutText(L"CoCSClassView::put_CategoryName", categoryName, &CCSClassView::SetCategoryName);
}

HRESULT CoCSClassView::get_CategoryName(com::Bstr* categoryName)
{
    return GetText(L"CoCSClassView::get_CategoryName", categoryName, &CCSClassView::GetCategoryName);
}
