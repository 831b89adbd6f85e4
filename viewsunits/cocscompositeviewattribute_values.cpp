/*
 * Implements the properties that say what kind of value a composite view attribute has and where
 * it comes from: type, route, class, enumeration and quantity type. Most go through PutText and
 * GetText with member function pointers. Type is converted between text and AttributeType on the
 * way, so it has its own bodies. The class and enumeration names are read straight from the
 * primary definition. Each setter here demands that all definitions be editable.
 */
#include "viewsunits/cocscompositeviewattribute.h"

#include "classstore/attributetypeargument.h"
#include "globalinclude/textref.h"
#include "objectmodel/omtypes.h"

namespace com = vx::com;

namespace {

// The primary definition's value; null without a primary.
const wchar_t* PrimaryText(const CCSCompositeViewAttribute& attribute, OwnedString COMCompositeViewAttribute::*field)
{
    // The field pointer selects the member, so ClassName and EnumName share one null test. The
    // text returned belongs to the definition; callers wrap it in a Bstr at once and do not keep
    // the pointer.
    const COMCompositeViewAttribute* primary = attribute.GetPrimaryDefinition();
    return primary != nullptr ? (primary->*field).c_str() : nullptr;
}

} // namespace

HRESULT CoCSCompositeViewAttribute::put_Type(const com::Bstr& type)
{
    return Run(L"CoCSCompositeViewAttribute::put_Type", [&](VXComException& record) {
        CCSCompositeViewAttribute& attribute = Connected(record);
        // Both refusals of this method share this text. The lambda does not return, because
        // ThrowVXComException throws; the steps after a call rely on that.
        const auto refuse = [&] {
            ThrowVXComException(record, E_FAIL, kCompositeAttributeNotEditable, TextRef(attribute.GetName()).view());
        };
        // Editability comes before the type text is looked at, so an attribute that is locked
        // gives the same refusal for a good and a bad type name.
        if (!attribute.AllDefinitionsEditable()) refuse();
        // The text is turned into an AttributeType first, with the record at hand for errors;
        // SetDataType gets the converted value and not the client's text.
        const AttributeType wanted = AttributeTypeArgument(record, type.Get());
        if (attribute.SetDataType(wanted) == EditResult::Refused) refuse();
    });
}

HRESULT CoCSCompositeViewAttribute::get_Type(com::Bstr* type)
{
    return Run(L"CoCSCompositeViewAttribute::get_Type", [&](VXComException& record) {
        // The text is produced from the stored AttributeType, so the client gets the name for that
        // type and not the spelling it once put.
        CheckOutPointer(record, type);
        *type = com::Bstr(GetAttributeTypeName(Connected(record).GetDataType()));
    });
}

HRESULT CoCSCompositeViewAttribute::put_Route(const com::Bstr& route)
{
    return PutText(L"CoCSCompositeViewAttribute::put_Route", route, &CCSCompositeViewAttribute::AllDefinitionsEditable, &CCSCompositeViewAttribute::SetRoute,
                   kCompositeAttributeNotEditable);
}

HRESULT CoCSCompositeViewAttribute::get_Route(com::Bstr* route)
{
    return GetText(L"CoCSCompositeViewAttribute::get_Route", route, &CCSCompositeViewAttribute::GetRoute);
}

// The write goes through the attribute's setter, while get_ClassName reads the primary
// definition's field directly. A change to where SetClassName stores the name must keep that field
// in step.
HRESULT CoCSCompositeViewAttribute::put_ClassName(const com::Bstr& className)
{
    return PutText(L"CoCSCompositeViewAttribute::put_ClassName", className, &CCSCompositeViewAttribute::AllDefinitionsEditable,
                   &CCSCompositeViewAttribute::SetClassName, kCompositeAttributeNotEditable);
}

// Cannot use GetText, which needs a getter of the attribute, so the pointer check is repeated
// here. Without a primary definition the Bstr is built from null, and the call still succeeds.
HRESULT CoCSCompositeViewAttribute::get_ClassName(com::Bstr* className)
{
    return Run(L"CoCSCompositeViewAttribute::get_ClassName", [&](VXComException& record) {
        CheckOutPointer(record, className);
        *className = com::Bstr(PrimaryText(Connected(record), &COMCompositeViewAttribute::ClassName));
    });
}

HRESULT CoCSCompositeViewAttribute::put_EnumName(const com::Bstr& enumName)
{
    return PutText(L"CoCSCompositeViewAttribute::put_EnumName", enumName, &CCSCompositeViewAttribute::AllDefinitionsEditable,
                   &CCSCompositeViewAttribute::SetEnumName, kCompositeAttributeNotEditable);
}

// Follows get_ClassName: a missing primary definition gives a null text and not an error.
HRESULT CoCSCompositeViewAttribute::get_EnumName(com::Bstr* enumName)
{
    return Run(L"CoCSCompositeViewAttribute::get_EnumName", [&](VXComException& record) {
        CheckOutPointer(record, enumName);
        *enumName = com::Bstr(PrimaryText(Connected(record), &COMCompositeViewAttribute::EnumName));
    });
}

// The setter takes the name of a quantity type as plain text; this method does not look up whether
// such a type exists.
HRESULT CoCSCompositeViewAttribute::put_QuantityType(const com::Bstr& quantityType)
{
    return PutText(L"CoCSCompositeViewAttribute::put_QuantityType", quantityType, &CCSCompositeViewAttribute::AllDefinitionsEditable,
                   &CCSCompositeViewAttribute::SetQuantityTypeName, kCompositeAttributeNotEditable);
}

HRESULT CoCSCompositeViewAttribute::get_QuantityType(com::Bstr* quantityType)
{
    return GetText(L"CoCSCompositeViewAttribute::get_QuantityType", quantityType, &CCSCompositeViewAttribute::GetQuantityType);
}
