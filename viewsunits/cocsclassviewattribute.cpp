/*
 * Reads and writes text values of a class view attribute for automation clients. The property
 * methods hold no logic: they pass their method name and member pointers of CCSClassViewAttribute
 * to GetText or PutText, which fetch the live item through Connected and do the work inside Run. A
 * write chooses the check, the setter and the refusal text that fit its value.
 * HandOutClassViewAttribute serves callers that need the attribute's interface pointer.
 */
#include "viewsunits/cocsclassviewattribute.h"

#include "globalinclude/textref.h"

namespace com = vx::com;

void HandOutClassViewAttribute(VXComException& record, CCSClassViewAttribute& attribute,
                               IBXRClassViewAttribute** out)
{
    record.SetResult(attribute.GetInterface(out));
    // The test reads the result from the record, so SetResult has to come first.
    if (Failed(record.hr)) Rethrow(record);
}

namespace {

[[noreturn]] void Refuse(VXComException& record, const wchar_t* refusal, const CCSClassViewAttribute& attribute)
{
    // The attribute's name fills the %ls: for one named Size, kClassViewAttributeNotEditable reads
    // "Attribute Size is not in an editable library".
    ThrowVXComException(record, E_FAIL, refusal, TextRef(attribute.GetName()).view());
}

} // namespace

HRESULT CoCSClassViewAttribute::GetText(const wchar_t* methodName, com::Bstr* out, TextGetter getter)
{
    return Run(methodName, [&](VXComException& record) {
        // Checked before the item is fetched and before anything is written through the pointer.
        CheckOutPointer(record, out);
        *out = com::Bstr((Connected(record).*getter)());
    });
}

HRESULT CoCSClassViewAttribute::PutText(const wchar_t* methodName, const com::Bstr& text, EditCheck check, TextSetter setter,
                                        const wchar_t* refusal)
{
    return Run(methodName, [&](VXComException& record) {
        CCSClassViewAttribute& attribute = Connected(record);
        // Refuse does not return, so a failed check keeps the setter from running.
        if (!(attribute.*check)()) Refuse(record, refusal, attribute);
        // A passed check does not settle the edit: the setter can still answer Refused, which
        // raises the same text. Other results count as success.
        if ((attribute.*setter)(text.Get()) == EditResult::Refused) Refuse(record, refusal, attribute);
    });
}

HRESULT CoCSClassViewAttribute::put_Name(const com::Bstr& name)
{
    // Unlike the other texts written in this file, the name is tested with AllDefinitionsEditable,
    // not CanEdit.
    return PutText(L"CoCSClassViewAttribute::put_Name", name, &CCSClassViewAttribute::AllDefinitionsEditable, &CCSClassViewAttribute::SetName,
                   kClassViewAttributeNotEditable);
}

HRESULT CoCSClassViewAttribute::get_Name(com::Bstr* name) { return GetText(L"CoCSClassViewAttribute::get_Name", name, &CCSClassViewAttribute::GetName); }

HRESULT CoCSClassViewAttribute::put_Multiplicity(const com::Bstr& multiplicity)
{
    return PutText(L"CoCSClassViewAttribute::put_Multiplicity", multiplicity, &CCSClassViewAttribute::CanEdit, &CCSClassViewAttribute::SetMultiplicity,
                   kClassViewAttributeNotEditable);
}

HRESULT CoCSClassViewAttribute::get_Multiplicity(com::Bstr* multiplicity)
{
    return GetText(L"CoCSClassViewAttribute::get_Multiplicity", multiplicity, &CCSClassViewAttribute::GetMultiplicity);
}

HRESULT CoCSClassViewAttribute::put_DisplayName(const com::Bstr& displayName)
{
    // A refusal here says "Class Attribute", not the "Attribute" of a refused name or
    // multiplicity.
    return PutText(L"CoCSClassViewAttribute::put_DisplayName", displayName, &CCSClassViewAttribute::CanEdit, &CCSClassViewAttribute::SetDisplayName,
                   kClassViewAttributeTextNotEditable);
}

HRESULT CoCSClassViewAttribute::get_DisplayName(com::Bstr* displayName)
{
    return GetText(L"CoCSClassViewAttribute::get_DisplayName", displayName, &CCSClassViewAttribute::GetDisplayName);
}

HRESULT CoCSClassViewAttribute::put_Description(const com::Bstr& description)
{
    return PutText(L"CoCSClassViewAttribute::put_Description", description, &CCSClassViewAttribute::CanEdit, &CCSClassViewAttribute::SetDescription,
                   kClassViewAttributeTextNotEditable);
}

HRESULT CoCSClassViewAttribute::get_Description(com::Bstr* description)
{
    return GetText(L"CoCSClassViewAttribute::get_Description", description, &CCSClassViewAttribute::GetDescription);
}

HRESULT CoCSClassViewAttribute::put_CategoryName(const com::Bstr& categoryName)
{
    return PutText(L"CoCSClassViewAttribute::put_CategoryName", categoryName, &CCSClassViewAttribute::CanEdit, &CCSClassViewAttribute::SetCategoryName,
                   kClassViewAttributeTextNotEditable);
}

HRESULT CoCSClassViewAttribute::get_CategoryName(com::Bstr* categoryName)
{
    return GetText(L"CoCSClassViewAttribute::get_CategoryName", categoryName, &CCSClassViewAttribute::GetCategoryName);
}
