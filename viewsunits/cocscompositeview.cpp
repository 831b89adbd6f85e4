/*
 * Carries out the text reads and writes of a composite view and hands out the class it shows.
 * Display name, description and category name are written through PutText, which takes a setter of
 * CCSCompositeView as a member pointer. The name has its own write path, since it needs a
 * different edit test and a search for another holder of the name. A refused text edit raises the
 * not editable error, while a refused rename passes on the reason that SetName left.
 */
#include "viewsunits/cocscompositeview.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"

namespace com = vx::com;

void RaiseCompositeViewNotEditable(VXComException& record, const CCSCompositeView& view)
{
    ThrowVXComException(record, E_FAIL, kCompositeViewNotEditable, TextRef(view.GetName()).view());
}

void CheckCompositeViewEditTaken(VXComException& record, EditResult result, const CCSCompositeView& view)
{
    // Only Refused raises, so callers can wrap the setter call directly and simply go on
    // afterwards.
    if (result == EditResult::Refused) RaiseCompositeViewNotEditable(record, view);
}

namespace {

// Another composite view of the name (A-Z folded) keeps it; the view itself
// may change the case of its own name.
void CheckNameFree(VXComException& record, const CCSCompositeView& view, const wchar_t* name)
{
    const CVXClassStore* store = view.GetClassStore();
    // Without a store there is nothing to search. An empty name is left to SetName, whose refusal
    // put_Name turns into E_INVALIDARG.
    if (store == nullptr || IsEmptyText(name)) return;
    const CCSCompositeView* holder = store->FindItem<CCSCompositeView>(name);
    // The search may find the view itself: renaming Bolt to BOLT gives holder == &view and passes.
    // If a different view is called bolt, the same rename raises the duplicate error.
    if (holder != nullptr && holder != &view) ThrowVXComException(record, E_FAIL, kCompositeViewNameTaken);
}

} // namespace

HRESULT CoCSCompositeView::GetText(const wchar_t* methodName, com::Bstr* out, TextGetter getter)
{
    return Run(methodName, [&](VXComException& record) {
        CheckOutPointer(record, out);
        *out = com::Bstr((Connected(record).*getter)());
    });
}

HRESULT CoCSCompositeView::PutText(const wchar_t* methodName, const com::Bstr& text, TextSetter setter)
{
    return Run(methodName, [&](VXComException& record) {
        CCSCompositeView& view = Connected(record);
        // Asked first, so the setter does not run on a view that may not be edited; a refusal by
        // the setter itself gives the same error.
        if (!view.CanEdit()) RaiseCompositeViewNotEditable(record, view);
        CheckCompositeViewEditTaken(record, (view.*setter)(text.Get()), view);
    });
}

HRESULT CoCSCompositeView::put_Name(const com::Bstr& name)
{
    return Run(L"CoCSCompositeView::put_Name", [&](VXComException& record) {
        CCSCompositeView& view = Connected(record);
        // Editability comes before the duplicate test, so a view that may not be renamed reports
        // that even when the name is also taken.
        if (!view.AllDefinitionsEditable()) RaiseCompositeViewNotEditable(record, view);
        CheckNameFree(record, view, name.Get());
        if (view.SetName(name.Get()) != EditResult::Refused) return;
        // The rename left its reason on the thread: the name is empty.
        record.SetResult(IsEmptyText(name.Get()) ? E_INVALIDARG : E_FAIL);
        // CheckCompositeViewEditTaken is not used here, since it would put its own text in place
        // of the reason SetName left.
        Rethrow(record);
    });
}

HRESULT CoCSCompositeView::get_Name(com::Bstr* name) { return GetText(L"CoCSCompositeView::get_Name", name, &CCSCompositeView::GetName); }

HRESULT CoCSCompositeView::put_DisplayName(const com::Bstr& displayName)
{
    return PutText(L"CoCSCompositeView::put_DisplayName", displayName, &CCSCompositeView::SetDisplayName);
}

HRESULT CoCSCompositeView::get_DisplayName(com::Bstr* displayName)
{
    return GetText(L"CoCSCompositeView::get_DisplayName", displayName, &CCSCompositeView::GetDisplayName);
}

HRESULT CoCSCompositeView::put_Description(const com::Bstr& description)
{
    return PutText(L"CoCSCompositeView::put_Description", description, &CCSCompositeView::SetDescription);
}

HRESULT CoCSCompositeView::get_Description(com::Bstr* description)
{
    return GetText(L"CoCSCompositeView::get_Description", description, &CCSCompositeView::GetDescription);
}

HRESULT CoCSCompositeView::put_CategoryName(const com::Bstr& categoryName)
{
    return PutText(L"CoCSCompositeView::put_CategoryName", categoryName, &CCSCompositeView::SetCategoryName);
}

HRESULT CoCSCompositeView::get_CategoryName(com::Bstr* categoryName)
{
    return GetText(L"CoCSCompositeView::get_CategoryName", categoryName, &CCSCompositeView::GetCategoryName);
}

HRESULT CoCSCompositeView::get_Class(IBXRClass** viewedClass)
{
    return Run(L"CoCSCompositeView::get_Class", [&](VXComException& record) {
        const CCSCompositeView& view = Connected(record);
        CheckOutPointer(record, viewedClass);
        *viewedClass = nullptr;
        CCSClass* shown = view.GetViewClass();
        // Returns with the null set above. A class that exists but fails to give its interface is
        // raised as an error instead.
        if (shown == nullptr) return;
        record.SetResult(shown->GetInterface(viewedClass));
        if (Failed(record.hr)) Rethrow(record);
    });
}
