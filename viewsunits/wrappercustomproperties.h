#pragma once

#include "classstore/custompropertyedits.h"
#include "classstore/editresult.h"
#include "globalinclude/custompropertymatrix.h"
#include "globalinclude/stringpairmap.h"
#include "globalinclude/vxcomexception.h"
#include "platform/bstr.h"
#include "platform/safearray.h"

// The custom-property members that the automation wrappers of view and unit
// items share. Item is a merged item (GetCustomProperties, SetCustomProperties);
// the wrapper has tested the connection, and the puts their editability.

// The value of the key, "" when the item has no such property.
template <class Item>
void AnswerCustomProperty(VXComException& record, const Item& item, const vx::com::Bstr& key, vx::com::Bstr* value)
{
    CheckOutPointer(record, value);
    const StringPairMap properties = ItemCustomProperties(item);
    const wchar_t* text = CustomPropertyValue(properties, key.Get());
    *value = vx::com::Bstr(text != nullptr ? text : L"");
}

template <class Item>
void AnswerCustomPropertyMatrix(VXComException& record, const Item& item, vx::com::SafeArrayPtr* properties)
{
    CheckOutPointer(record, properties);
    record.SetResult(CreateCustomPropertyMatrix(ItemCustomProperties(item), *properties));
    if (Failed(record.hr)) Rethrow(record);
}

// The effective set with the key inserted or replaced.
template <class Item>
EditResult SetOneCustomProperty(Item& item, const vx::com::Bstr& key, const vx::com::Bstr& value)
{
    StringPairMap properties = ItemCustomProperties(item);
    properties.SetAt(key.Get(), value.Get());
    return item.SetCustomProperties(properties);
}

// The matrix, read whole before anything is written, replaces the set.
template <class Item>
EditResult ReplaceCustomProperties(VXComException& record, Item& item, vx::com::SafeArray* matrix)
{
    StringPairMap wanted;
    ReadCustomPropertyMatrix(record, matrix, wanted);
    return item.SetCustomProperties(wanted);
}
