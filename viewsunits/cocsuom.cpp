/*
 * Answers the name, description and custom property calls on a unit of measure wrapper. Each body
 * runs inside Run and takes the live item from Connected, so the wrapper copies nothing of the
 * item here. The edits and the custom property reads go through shared unit helpers, which receive
 * the error record and, for edits, the message for a refusal.
 */
#include "viewsunits/cocsuom.h"

#include "viewsunits/csquantitytype.h"
#include "viewsunits/unitwrappermembers.h"

namespace com = vx::com;

HRESULT CoCSUOM::put_Name(const com::Bstr& name)
{
    return Run(L"CoCSUOM::put_Name", [&](VXComException& record) {
        CCSUOM& item = Connected(record);
        const CCSQuantityType* owner = item.GetQuantityType();
        // The search covers the units of the owning quantity type alone, so the same name under
        // another quantity type does not count as a namesake. A unit without an owner passes null.
        const CCSUOM* namesake = owner != nullptr ? owner->FindOwnUOM(name.Get()) : nullptr;
        RenameUnitItem(record, item, name, kUOMNotEditable, namesake, kUOMNameExists);
    });
}

HRESULT CoCSUOM::get_Name(com::Bstr* name)
{
    return Run(L"CoCSUOM::get_Name", [&](VXComException& record) {
        CheckOutPointer(record, name);
        *name = com::Bstr(Connected(record).GetName());
    });
}

HRESULT CoCSUOM::put_Description(const com::Bstr& description)
{
    return Run(L"CoCSUOM::put_Description", [&](VXComException& record) {
        PutUnitDescription(record, Connected(record), description, kUOMNotEditable);
    });
}

HRESULT CoCSUOM::get_Description(com::Bstr* description)
{
    return Run(L"CoCSUOM::get_Description", [&](VXComException& record) {
        CheckOutPointer(record, description);
        *description = com::Bstr(Connected(record).GetDescription());
    });
}

HRESULT CoCSUOM::get_CustomProperty(const com::Bstr& key, com::Bstr* value)
{
    return Run(L"CoCSUOM::get_CustomProperty", [&](VXComException& record) {
        // Connected runs before the value pointer is looked at, the reverse of get_Name, so a
        // failure there is what the caller hears of first.
        const CCSUOM& item = Connected(record);
        AnswerCustomProperty(record, item, key, value);
    });
}

HRESULT CoCSUOM::put_CustomProperty(const com::Bstr& key, const com::Bstr& value)
{
    return Run(L"CoCSUOM::put_CustomProperty", [&](VXComException& record) {
        PutUnitCustomProperty(record, Connected(record), key, value, kUnitClassNotEditable);
    });
}

HRESULT CoCSUOM::get_CustomProperties(com::SafeArrayPtr* properties)
{
    return Run(L"CoCSUOM::get_CustomProperties", [&](VXComException& record) {
        const CCSUOM& item = Connected(record);
        AnswerCustomPropertyMatrix(record, item, properties);
    });
}

HRESULT CoCSUOM::put_CustomProperties(com::SafeArray* properties)
{
    return Run(L"CoCSUOM::put_CustomProperties", [&](VXComException& record) {
        PutUnitCustomProperties(record, Connected(record), properties, kUnitClassNotEditable);
    });
}
