#include "viewsunits/cocscompositeviewattribute.h"

#include "globalinclude/textref.h"

namespace com = vx::com;

void HandOutCompositeAttribute(VXComException& record, CCSCompositeViewAttribute& attribute,
                               IBXRCompositeViewAttribute** out)
{
    record.SetResult(attribute.GetInterface(out));
    if (Failed(record.hr)) Rethrow(record);
}

namespace {

[[noreturn]] void Refuse(VXComException& record, const wchar_t* refusal, const CCSCompositeViewAttribute& attribute)
{
    ThrowVXComException(record, E_FAIL, refusal, TextRef(attribute.GetName()).view());
}

} // namespace

HRESULT CoCSCompositeViewAttribute::GetText(com::Bstr* out, TextGetter getter)
{
    return Run([&](VXComException& record) {
        CheckOutPointer(record, out);
        *out = com::Bstr((Connected(record).*getter)());
    });
}

HRESULT CoCSCompositeViewAttribute::PutText(const com::Bstr& text, EditCheck check, TextSetter setter,
                                            const wchar_t* refusal)
{
    return Run([&](VXComException& record) {
        CCSCompositeViewAttribute& attribute = Connected(record);
        if (!(attribute.*check)()) Refuse(record, refusal, attribute);
        if ((attribute.*setter)(text.Get()) == EditResult::Refused) Refuse(record, refusal, attribute);
    });
}

HRESULT CoCSCompositeViewAttribute::put_Name(const com::Bstr& name)
{
    return PutText(name, &CCSCompositeViewAttribute::AllDefinitionsEditable, &CCSCompositeViewAttribute::SetName,
                   kCompositeAttributeNotEditable);
}

HRESULT CoCSCompositeViewAttribute::get_Name(com::Bstr* name)
{
    return GetText(name, &CCSCompositeViewAttribute::GetName);
}

HRESULT CoCSCompositeViewAttribute::put_Multiplicity(const com::Bstr& multiplicity)
{
    return PutText(multiplicity, &CCSCompositeViewAttribute::CanEdit, &CCSCompositeViewAttribute::SetMultiplicity,
                   kCompositeAttributeNotEditable);
}

HRESULT CoCSCompositeViewAttribute::get_Multiplicity(com::Bstr* multiplicity)
{
    return GetText(multiplicity, &CCSCompositeViewAttribute::GetMultiplicity);
}

HRESULT CoCSCompositeViewAttribute::put_DisplayName(const com::Bstr& displayName)
{
    return PutText(displayName, &CCSCompositeViewAttribute::CanEdit, &CCSCompositeViewAttribute::SetDisplayName,
                   kCompositeAttributeTextNotEditable);
}

HRESULT CoCSCompositeViewAttribute::get_DisplayName(com::Bstr* displayName)
{
    return GetText(displayName, &CCSCompositeViewAttribute::GetDisplayName);
}

HRESULT CoCSCompositeViewAttribute::put_Description(const com::Bstr& description)
{
    return PutText(description, &CCSCompositeViewAttribute::CanEdit, &CCSCompositeViewAttribute::SetDescription,
                   kCompositeAttributeTextNotEditable);
}

HRESULT CoCSCompositeViewAttribute::get_Description(com::Bstr* description)
{
    return GetText(description, &CCSCompositeViewAttribute::GetDescription);
}

HRESULT CoCSCompositeViewAttribute::put_CategoryName(const com::Bstr& categoryName)
{
    return PutText(categoryName, &CCSCompositeViewAttribute::CanEdit, &CCSCompositeViewAttribute::SetCategoryName,
                   kCompositeAttributeTextNotEditable);
}

HRESULT CoCSCompositeViewAttribute::get_CategoryName(com::Bstr* categoryName)
{
    return GetText(categoryName, &CCSCompositeViewAttribute::GetCategoryName);
}
