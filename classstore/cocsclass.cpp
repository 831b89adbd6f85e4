/*
 * Carries the name and descriptive texts of a class between automation callers and the live item,
 * and supplies the error helpers for class edits. GetText and PutText serve the plain properties
 * through member pointers. The name has its own writer, with a stricter check and another way of
 * reporting failure.
 */
#include "classstore/cocsclass.h"

#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"

namespace com = vx::com;

void RaiseClassNotEditable(VXComException& record, const CCSClass& item)
{
    ThrowVXComException(record, E_FAIL, kRoleClassNotEditable, TextRef(item.GetName()).view());
}

void CheckClassEditTaken(VXComException& record, EditResult result, const CCSClass& item)
{
    if (result == EditResult::Refused) RaiseClassNotEditable(record, item);
}

// The reference obtained from GetInterface passes to the caller through out. The result is stored
// in record first because Rethrow is given nothing else.
void HandOutAttribute(VXComException& record, CCSClassAttribute& attribute, IBXRClassAttribute** out)
{
    record.SetResult(attribute.GetInterface(out));
    if (Failed(record.hr)) Rethrow(record);
}

HRESULT CoCSClass::GetText(com::Bstr* out, TextGetter getter)
{
    return Run([&](VXComException& record) {
        CheckOutPointer(record, out);
        *out = com::Bstr((Connected(record).*getter)());
    });
}

HRESULT CoCSClass::PutText(const com::Bstr& text, TextSetter setter)
{
    return Run([&](VXComException& record) {
        CCSClass& item = Connected(record);
        if (!item.IsEditable()) RaiseClassNotEditable(record, item);
        // IsEditable alone does not settle the matter, since the setter may still refuse; both
        // cases raise the same error.
        CheckClassEditTaken(record, (item.*setter)(text.Get()), item);
    });
}

HRESULT CoCSClass::put_Name(const com::Bstr& name)
{
    return Run([&](VXComException& record) {
        CCSClass& item = Connected(record);
        if (!item.AreAllDefinitionsWritable()) RaiseClassNotEditable(record, item);
        if (item.SetName(name.Get()) != EditResult::Refused) return;
        // The rename left its reason on the thread: the name is empty, or
        // another class has it.
        record.SetResult(IsEmptyText(name.Get()) ? E_INVALIDARG : E_FAIL);
        Rethrow(record);
    });
}

HRESULT CoCSClass::get_Name(com::Bstr* name) { return GetText(name, &CCSClass::GetName); }

HRESULT CoCSClass::put_DisplayName(const com::Bstr& displayName)
{
    return PutText(displayName, &CCSClass::SetDisplayName);
}

HRESULT CoCSClass::get_DisplayName(com::Bstr* displayName)
{
    return Run([&](VXComException& record) {
        CheckOutPointer(record, displayName);
        const wchar_t* text = Connected(record).GetDisplayName();
        *displayName = com::Bstr(text != nullptr ? text : L"");
    });
}

HRESULT CoCSClass::put_Description(const com::Bstr& description)
{
    return PutText(description, &CCSClass::SetDescription);
}

HRESULT CoCSClass::get_Description(com::Bstr* description)
{
    return GetText(description, &CCSClass::GetDescription);
}

HRESULT CoCSClass::put_CategoryName(const com::Bstr& categoryName)
{
    return PutText(categoryName, &CCSClass::SetCategoryName);
}

HRESULT CoCSClass::get_CategoryName(com::Bstr* categoryName)
{
    return GetText(categoryName, &CCSClass::GetCategoryName);
}
