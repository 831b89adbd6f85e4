/*
 * Carries text values between automation callers and the live class attribute, and creates the
 * automation object for an attribute. Most properties only pick member functions: GetText takes a
 * getter, and PutText takes an edit check and a setter. The choice of check is a rule of its own:
 * name, class name, enumeration name and quantity type need every definition writable, while
 * multiplicity, display name, description and category need only IsEditable. The category and
 * enumeration getters branch first on whether the attribute belongs to a role.
 */
#include "classstore/cocsattribute.h"

#include "classstore/csclass.h"
#include "globalinclude/textref.h"

namespace com = vx::com;

void RaiseAttributeNotEditable(VXComException& record, const CCSClassAttribute& attribute)
{
    // The TextRef temporary lives until the end of this full expression, so its view stays valid
    // for the whole call.
    ThrowVXComException(record, E_FAIL, kRoleAttributeNotEditable, TextRef(attribute.GetName()).view());
}

// The check is passed as a member pointer so that each writer can name the condition it needs,
// while the error stays the same for all of them.
void CheckAttributeEditable(VXComException& record, const CCSClassAttribute& attribute,
                            bool (CCSClassAttribute::*check)() const)
{
    if (!(attribute.*check)()) RaiseAttributeNotEditable(record, attribute);
}

// Only Refused raises; any other EditResult passes as success. Writers call this after the
// up-front check because a setter can still refuse the edit.
void CheckAttributeEditTaken(VXComException& record, EditResult result, const CCSClassAttribute& attribute)
{
    if (result == EditResult::Refused) RaiseAttributeNotEditable(record, attribute);
}

namespace {

// Another own or role attribute of the same class may not have the name; an
// inherited one may, as that is how an override is named.
void CheckAttributeNameFree(VXComException& record, const CCSClassAttribute& attribute, const wchar_t* name)
{
    const CCSClass* owner = attribute.GetOwnerClass();
    // An attribute without an owner class has no neighbours to clash with, and a null name is left
    // for SetName to judge.
    if (owner == nullptr || name == nullptr) return;
    const CCSClassAttribute* taken = owner->FindAttribute(name, true);
    // The attribute may find itself under its present name, and the pointer comparison lets that
    // through.
    if (taken != nullptr && taken != &attribute) ThrowVXComException(record, E_FAIL, kRoleAttributeNameTaken, name);
}

} // namespace

HRESULT CCSClassAttribute::CreateCoObject(com::ComPtr<ivxCSItem>& out)
{
    void* created = nullptr;
    const HRESULT hr = CoCSAttribute::CreateInstance(this, ivxCSClassAttribute::kIID, &created);
    // The cast must name the interface that was asked for by kIID, because created is a void
    // pointer and carries no type; the step to ivxCSItem is then an ordinary base conversion.
    // Adopt takes over the reference received from CreateInstance. On failure out is left as it
    // was.
    if (Succeeded(hr)) out = com::ComPtr<ivxCSItem>::Adopt(static_cast<ivxCSClassAttribute*>(created));
    return hr;
}

HRESULT CoCSAttribute::GetText(com::Bstr* out, TextGetter getter)
{
    return Run([&](VXComException& record) {
        CheckOutPointer(record, out);
        *out = com::Bstr((Connected(record).*getter)());
    });
}

// The order is check, set, then look at the result, so an attribute that fails the check is never
// handed to the setter. The text goes on as a raw pointer, so its meaning when null or empty is up
// to that setter.
HRESULT CoCSAttribute::PutText(const com::Bstr& text, EditCheck check, TextSetter setter)
{
    return Run([&](VXComException& record) {
        CCSClassAttribute& attribute = Connected(record);
        CheckAttributeEditable(record, attribute, check);
        CheckAttributeEditTaken(record, (attribute.*setter)(text.Get()), attribute);
    });
}

HRESULT CoCSAttribute::put_Name(const com::Bstr& name)
{
    return Run([&](VXComException& record) {
        CCSClassAttribute& attribute = Connected(record);
        CheckAttributeEditable(record, attribute, &CCSClassAttribute::AreAllDefinitionsWritable);
        // This step keeps the rename from going through PutText: a name in use has to raise
        // kRoleAttributeNameTaken, not the message about an uneditable library.
        CheckAttributeNameFree(record, attribute, name.Get());
        CheckAttributeEditTaken(record, attribute.SetName(name.Get()), attribute);
    });
}

HRESULT CoCSAttribute::get_Name(com::Bstr* name) { return GetText(name, &CCSClassAttribute::GetName); }

HRESULT CoCSAttribute::put_Multiplicity(const com::Bstr& multiplicity)
{
    return PutText(multiplicity, &CCSClassAttribute::IsEditable, &CCSClassAttribute::SetMultiplicity);
}

HRESULT CoCSAttribute::get_Multiplicity(com::Bstr* multiplicity)
{
    return GetText(multiplicity, &CCSClassAttribute::GetMultiplicity);
}

HRESULT CoCSAttribute::put_DisplayName(const com::Bstr& displayName)
{
    return PutText(displayName, &CCSClassAttribute::IsEditable, &CCSClassAttribute::SetDisplayName);
}

HRESULT CoCSAttribute::get_DisplayName(com::Bstr* displayName)
{
    return GetText(displayName, &CCSClassAttribute::GetDisplayName);
}

HRESULT CoCSAttribute::put_Description(const com::Bstr& description)
{
    return PutText(description, &CCSClassAttribute::IsEditable, &CCSClassAttribute::SetDescription);
}

HRESULT CoCSAttribute::get_Description(com::Bstr* description)
{
    return GetText(description, &CCSClassAttribute::GetDescription);
}

HRESULT CoCSAttribute::put_CategoryName(const com::Bstr& categoryName)
{
    return PutText(categoryName, &CCSClassAttribute::IsEditable, &CCSClassAttribute::SetCategoryName);
}

// A role attribute shows the category of the association itself.
HRESULT CoCSAttribute::get_CategoryName(com::Bstr* categoryName)
{
    return Run([&](VXComException& record) {
        CheckOutPointer(record, categoryName);
        const CCSClassAttribute& attribute = Connected(record);
        if (!attribute.IsRoleAttribute()) {
            *categoryName = com::Bstr(attribute.GetCategoryName());
            return;
        }
        // The association may have no primary definition, in which case the category is a default
        // Bstr.
        const COMAssociation* primary = attribute.GetAssociation()->GetPrimaryDefinition();
        *categoryName = primary != nullptr ? com::Bstr(primary->CategoryName.c_str()) : com::Bstr();
    });
}

HRESULT CoCSAttribute::put_ClassName(const com::Bstr& className)
{
    return PutText(className, &CCSClassAttribute::AreAllDefinitionsWritable, &CCSClassAttribute::SetClassName);
}

HRESULT CoCSAttribute::get_ClassName(com::Bstr* className)
{
    return GetText(className, &CCSClassAttribute::GetClassName);
}

HRESULT CoCSAttribute::put_EnumName(const com::Bstr& enumName)
{
    return PutText(enumName, &CCSClassAttribute::AreAllDefinitionsWritable, &CCSClassAttribute::SetEnumName);
}

// A role attribute has no enumeration: an empty text, never a null one.
HRESULT CoCSAttribute::get_EnumName(com::Bstr* enumName)
{
    return Run([&](VXComException& record) {
        CheckOutPointer(record, enumName);
        const CCSClassAttribute& attribute = Connected(record);
        *enumName = attribute.IsRoleAttribute() ? com::Bstr(L"") : com::Bstr(attribute.GetEnumName());
    });
}

HRESULT CoCSAttribute::put_QuantityType(const com::Bstr& quantityType)
{
    return PutText(quantityType, &CCSClassAttribute::AreAllDefinitionsWritable,
                   &CCSClassAttribute::SetQuantityType);
}

HRESULT CoCSAttribute::get_QuantityType(com::Bstr* quantityType)
{
    return GetText(quantityType, &CCSClassAttribute::GetQuantityTypeName);
}
