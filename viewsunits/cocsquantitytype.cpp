/*
 * Implements the name, description, base type and custom properties of a quantity type's
 * automation object. Edits are handed to helpers shared with other unit items, which get the
 * record, the live item and the refusal text to use. Reads take the value from the item that
 * Connected gives. The units of measure are handled apart from these.
 */
#include "viewsunits/cocsquantitytype.h"

#include "classstore/vxclassstore.h"
#include "viewsunits/unitwrappermembers.h"

namespace com = vx::com;

HRESULT CoCSQuantityType::put_Name(const com::Bstr& name)
{
    return Run(L"CoCSQuantityType::put_Name", [&](VXComException& record) {
        CCSQuantityType& item = Connected(record);
        const CVXClassStore* store = item.GetClassStore();
        // The namesake may be the item itself, for example when it is given the name it already
        // has. No comparison is made here; RenameUnitItem gets both. Without a store there is no
        // namesake.
        const CCSQuantityType* namesake = store != nullptr ? store->FindQuantityType(name.Get()) : nullptr;
        // A rename passes kQuantityTypeNotEditable, while the description and the custom
        // properties pass kUnitClassNotEditable, so the error text depends on the property.
        RenameUnitItem(record, item, name, kQuantityTypeNotEditable, namesake, kQuantityTypeNameTaken);
    });
}

HRESULT CoCSQuantityType::get_Name(com::Bstr* name)
{
    return Run(L"CoCSQuantityType::get_Name", [&](VXComException& record) {
        CheckOutPointer(record, name);
        *name = com::Bstr(Connected(record).GetName());
    });
}

HRESULT CoCSQuantityType::put_Description(const com::Bstr& description)
{
    return Run(L"CoCSQuantityType::put_Description", [&](VXComException& record) {
        PutUnitDescription(record, Connected(record), description, kUnitClassNotEditable);
    });
}

HRESULT CoCSQuantityType::get_Description(com::Bstr* description)
{
    return Run(L"CoCSQuantityType::get_Description", [&](VXComException& record) {
        CheckOutPointer(record, description);
        *description = com::Bstr(Connected(record).GetDescription());
    });
}

HRESULT CoCSQuantityType::get_IsBaseType(com::VARIANT_BOOL* isBaseType)
{
    return Run(L"CoCSQuantityType::get_IsBaseType", [&](VXComException& record) {
        // The item is reached before the out pointer is checked; get_BaseTypeName does it the
        // other way round.
        const CCSQuantityType& item = Connected(record);
        CheckOutPointer(record, isBaseType);
        *isBaseType = item.IsBaseType() ? com::VARIANT_TRUE : com::VARIANT_FALSE;
    });
}

HRESULT CoCSQuantityType::get_BaseTypeName(com::Bstr* baseTypeName)
{
    return Run(L"CoCSQuantityType::get_BaseTypeName", [&](VXComException& record) {
        CheckOutPointer(record, baseTypeName);
        const CCSQuantityType& item = Connected(record);
        // A type without a base name answers with its own name. A type Length with no base gives
        // Length, and a type Width based on Length gives Length too. A client that must tell them
        // apart has to ask get_IsBaseType.
        const wchar_t* base = item.GetBaseTypeName();
        *baseTypeName = com::Bstr(base != nullptr ? base : item.GetName());
    });
}

HRESULT CoCSQuantityType::get_CustomProperty(const com::Bstr& key, com::Bstr* value)
{
    return Run(L"CoCSQuantityType::get_CustomProperty", [&](VXComException& record) {
        const CCSQuantityType& item = Connected(record);
        // The out pointer is handed on unchecked, so AnswerCustomProperty has to deal with it
        // before writing.
        AnswerCustomProperty(record, item, key, value);
    });
}

HRESULT CoCSQuantityType::put_CustomProperty(const com::Bstr& key, const com::Bstr& value)
{
    return Run(L"CoCSQuantityType::put_CustomProperty", [&](VXComException& record) {
        PutUnitCustomProperty(record, Connected(record), key, value, kUnitClassNotEditable);
    });
}

HRESULT CoCSQuantityType::get_CustomProperties(com::SafeArrayPtr* properties)
{
    return Run(L"CoCSQuantityType::get_CustomProperties", [&](VXComException& record) {
        const CCSQuantityType& item = Connected(record);
        AnswerCustomPropertyMatrix(record, item, properties);
    });
}

HRESULT CoCSQuantityType::put_CustomProperties(com::SafeArray* properties)
{
    return Run(L"CoCSQuantityType::put_CustomProperties", [&](VXComException& record) {
        // The array goes to the helper as it came, together with the record; this method looks at
        // neither its shape nor null.
        PutUnitCustomProperties(record, Connected(record), properties, kUnitClassNotEditable);
    });
}
