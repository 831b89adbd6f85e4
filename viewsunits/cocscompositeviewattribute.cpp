/*
 * Implements the text properties of a composite view attribute's automation object. The accessors
 * carry no logic of their own: they pass GetText or PutText a method name and member function
 * pointers of CCSCompositeViewAttribute, so pointer checks, edit checks and refusals are coded
 * once. Both helpers reach the live item through Connected, inside the lambda they give to Run.
 * HandOutCompositeAttribute goes the other way, from an item to the interface that a client holds.
 */
#include "viewsunits/cocscompositeviewattribute.h"

#include "globalinclude/textref.h"

namespace com = vx::com;

// The HRESULT of GetInterface goes into the record before it is tested, because Rethrow works from
// the record. A normal return therefore means that the interface was obtained.
void HandOutCompositeAttribute(VXComException& record, CCSCompositeViewAttribute& attribute,
                               IBXRCompositeViewAttribute** out)
{
    record.SetResult(attribute.GetInterface(out));
    if (Failed(record.hr)) Rethrow(record);
}

namespace {

// Puts the attribute's current name into the refusal text. It does not return, so callers need no
// else branch after it.
[[noreturn]] void Refuse(VXComException& record, const wchar_t* refusal, const CCSCompositeViewAttribute& attribute)
{
    ThrowVXComException(record, E_FAIL, refusal, TextRef(attribute.GetName()).view());
}

} // namespace

HRESULT CoCSCompositeViewAttribute::GetText(const wchar_t* methodName, com::Bstr* out, TextGetter getter)
{
    return Run(methodName, [&](VXComException& record) {
        // Must come before the assignment, which writes through out; the item is not looked up
        // until the pointer has passed.
        CheckOutPointer(record, out);
        *out = com::Bstr((Connected(record).*getter)());
    });
}

HRESULT CoCSCompositeViewAttribute::PutText(const wchar_t* methodName, const com::Bstr& text, EditCheck check, TextSetter setter,
                                            const wchar_t* refusal)
{
    return Run(methodName, [&](VXComException& record) {
        CCSCompositeViewAttribute& attribute = Connected(record);
        // The check runs before the setter, so a failed check leaves the attribute untouched. With
        // CanEdit false, for example, put_Description raises kCompositeAttributeTextNotEditable
        // and SetDescription is not called.
        if (!(attribute.*check)()) Refuse(record, refusal, attribute);
        // The setter may refuse even after the check has passed. The client gets the same text in
        // both cases, and a result other than Refused counts as success.
        if ((attribute.*setter)(text.Get()) == EditResult::Refused) Refuse(record, refusal, attribute);
    });
}

// A rename asks for AllDefinitionsEditable, where the other setters here ask for CanEdit. Keep the
// two apart when adding a property.
HRESULT CoCSCompositeViewAttribute::put_Name(const com::Bstr& name)
{
    return PutText(L"CoCSCompositeViewAttribute::put_Name", name, &CCSCompositeViewAttribute::AllDefinitionsEditable, &CCSCompositeViewAttribute::SetName,
                   kCompositeAttributeNotEditable);
}

HRESULT CoCSCompositeViewAttribute::get_Name(com::Bstr* name)
{
    return GetText(L"CoCSCompositeViewAttribute::get_Name", name, &CCSCompositeViewAttribute::GetName);
}

HRESULT CoCSCompositeViewAttribute::put_Multiplicity(const com::Bstr& multiplicity)
{
    return PutText(L"CoCSCompositeViewAttribute::put_Multiplicity", multiplicity, &CCSCompositeViewAttribute::CanEdit, &CCSCompositeViewAttribute::SetMultiplicity,
                   kCompositeAttributeNotEditable);
}

HRESULT CoCSCompositeViewAttribute::get_Multiplicity(com::Bstr* multiplicity)
{
    return GetText(L"CoCSCompositeViewAttribute::get_Multiplicity", multiplicity, &CCSCompositeViewAttribute::GetMultiplicity);
}

HRESULT CoCSCompositeViewAttribute::put_DisplayName(const com::Bstr& displayName)
{
    return PutText(L"CoCSCompositeViewAttribute::put_DisplayName", displayName, &CCSCompositeViewAttribute::CanEdit, &CCSCompositeViewAttribute::SetDisplayName,
                   kCompositeAttributeTextNotEditable);
}

HRESULT CoCSCompositeViewAttribute::get_DisplayName(com::Bstr* displayName)
{
    return GetText(L"CoCSCompositeViewAttribute::get_DisplayName", displayName, &CCSCompositeViewAttribute::GetDisplayName);
}

HRESULT CoCSCompositeViewAttribute::put_Description(const com::Bstr& description)
{
    return PutText(L"CoCSCompositeViewAttribute::put_Description", description, &CCSCompositeViewAttribute::CanEdit, &CCSCompositeViewAttribute::SetDescription,
                   kCompositeAttributeTextNotEditable);
}

HRESULT CoCSCompositeViewAttribute::get_Description(com::Bstr* description)
{
    return GetText(L"CoCSCompositeViewAttribute::get_Description", description, &CCSCompositeViewAttribute::GetDescription);
}

HRESULT CoCSCompositeViewAttribute::put_CategoryName(const com::Bstr& categoryName)
{
    return PutText(L"CoCSCompositeViewAttribute::put_CategoryName", categoryName, &CCSCompositeViewAttribute::CanEdit, &CCSCompositeViewAttribute::SetCategoryName,
                   kCompositeAttributeTextNotEditable);
}

HRESULT CoCSCompositeViewAttribute::get_CategoryName(com::Bstr* categoryName)
{
    return GetText(L"CoCSCompositeViewAttribute::get_CategoryName", categoryName, &CCSCompositeViewAttribute::GetCategoryName);
}
