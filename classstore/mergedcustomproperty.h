#pragma once

#include "classstore/custompropertyedits.h"
#include "classstore/stringequal.h"
#include "globalinclude/stringpairmap.h"

// Whether the item's merged custom property of that name holds exactly the
// value, with regard to case. A missing property holds the empty text. The
// seed marks ("Disable", "EnableTransfer") are read this way: only the exact
// spelling counts.
template <class Item>
bool HasCustomPropertyValue(const Item& item, const wchar_t* name, const wchar_t* value)
{
    StringPairMap merged;
    item.GetCustomProperties(merged);
    const wchar_t* held = CustomPropertyValue(merged, name);
    return StringEqual(held != nullptr ? held : L"", value);
}
