/*
 * Reads and writes a class's custom properties, one at a time or as a matrix. Both getters work on
 * a fresh copy of the set from PropertiesOf, and both setters hand a complete set to
 * SetCustomProperties, whose result goes through CheckClassEditTaken.
 */
#include "classstore/cocsclass.h"

#include "classstore/custompropertyedits.h"
#include "globalinclude/custompropertymatrix.h"
#include "globalinclude/stringpairmap.h"

namespace com = vx::com;

namespace {

StringPairMap PropertiesOf(const CCSClass& item)
{
    StringPairMap properties;
    item.GetCustomProperties(properties);
    return properties;
}

} // namespace

HRESULT CoCSClass::get_CustomProperty(const com::Bstr& key, com::Bstr* value)
{
    return Run([&](VXComException& record) {
        const CCSClass& item = Connected(record);
        CheckOutPointer(record, value);
        // Kept in a local so that the map outlives the text pointer looked up in it.
        const StringPairMap properties = PropertiesOf(item);
        const wchar_t* text = CustomPropertyValue(properties, key.Get());
        *value = com::Bstr(text != nullptr ? text : L"");
    });
}

HRESULT CoCSClass::put_CustomProperty(const com::Bstr& key, const com::Bstr& value)
{
    return Run([&](VXComException& record) {
        CCSClass& item = Connected(record);
        if (!item.IsEditable()) RaiseClassNotEditable(record, item);
        // SetCustomProperties takes the whole set, so the change starts from the current one: with
        // A=1 and B=2, putting 3 under B sends A=1 and B=3.
        StringPairMap properties = PropertiesOf(item);
        properties.SetAt(key.Get(), value.Get());
        CheckClassEditTaken(record, item.SetCustomProperties(properties), item);
    });
}

HRESULT CoCSClass::get_CustomProperties(com::SafeArrayPtr* properties)
{
    return Run([&](VXComException& record) {
        const CCSClass& item = Connected(record);
        CheckOutPointer(record, properties);
        record.SetResult(CreateCustomPropertyMatrix(PropertiesOf(item), *properties));
        if (Failed(record.hr)) Rethrow(record);
    });
}

// The matrix replaces the whole set; SetCustomProperties refuses before it
// writes anything.
HRESULT CoCSClass::put_CustomProperties(com::SafeArray* properties)
{
    return Run([&](VXComException& record) {
        CCSClass& item = Connected(record);
        StringPairMap wanted;
        // Read completely before the edit, so a matrix that is refused here leaves the class
        // unchanged.
        ReadCustomPropertyMatrix(record, properties, wanted);
        CheckClassEditTaken(record, item.SetCustomProperties(wanted), item);
    });
}
