/*
 * Gives access to the custom properties of a class view attribute, one by key or the whole set.
 * Reads hand the live attribute and the caller's out pointer to shared helpers; writes send the
 * helper's EditResult through CheckPropertyEditTaken. Both ways of refusing a write end in
 * RefuseProperty, so they carry one message.
 */
#include "viewsunits/cocsclassviewattribute.h"

#include "globalinclude/textref.h"
#include "viewsunits/wrappercustomproperties.h"

namespace com = vx::com;

namespace {

[[noreturn]] void RefuseProperty(VXComException& record, const CCSClassViewAttribute& attribute)
{
    // The format calls the attribute a class: one named Size gives "Class Size is not in an
    // editable library".
    ThrowVXComException(record, E_FAIL, kClassViewAttributePropertyNotEditable, TextRef(attribute.GetName()).view());
}

void CheckPropertyEditTaken(VXComException& record, EditResult result, const CCSClassViewAttribute& attribute)
{
    // Results other than Refused pass without an error.
    if (result == EditResult::Refused) RefuseProperty(record, attribute);
}

} // namespace

HRESULT CoCSClassViewAttribute::get_CustomProperty(const com::Bstr& key, com::Bstr* value)
{
    return Run(L"CoCSClassViewAttribute::get_CustomProperty", [&](VXComException& record) { AnswerCustomProperty(record, Connected(record), key, value); });
}

HRESULT CoCSClassViewAttribute::put_CustomProperty(const com::Bstr& key, const com::Bstr& value)
{
    return Run(L"CoCSClassViewAttribute::put_CustomProperty", [&](VXComException& record) {
        CCSClassViewAttribute& attribute = Connected(record);
        // Tested before the helper is called, so an attribute that may not be edited is refused
        // whatever the key and value are.
        if (!attribute.CanEdit()) RefuseProperty(record, attribute);
        CheckPropertyEditTaken(record, SetOneCustomProperty(attribute, key, value), attribute);
    });
}

HRESULT CoCSClassViewAttribute::get_CustomProperties(com::SafeArrayPtr* properties)
{
    return Run(L"CoCSClassViewAttribute::get_CustomProperties", [&](VXComException& record) { AnswerCustomPropertyMatrix(record, Connected(record), properties); });
}

// No editability test of its own: a set that changes and cannot be stored is
// refused by the setter before it writes anything.
HRESULT CoCSClassViewAttribute::put_CustomProperties(com::SafeArray* properties)
{
    return Run(L"CoCSClassViewAttribute::put_CustomProperties", [&](VXComException& record) {
        CCSClassViewAttribute& attribute = Connected(record);
        CheckPropertyEditTaken(record, ReplaceCustomProperties(record, attribute, properties), attribute);
    });
}
