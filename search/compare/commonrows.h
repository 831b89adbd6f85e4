#pragma once

#include "classstore/custompropertyedits.h"
#include "globalinclude/stringpairmap.h"
#include "search/compare/comparevalues.h"

#include <string>

// Value readers that every merged item kind shares.
namespace compare {

template <class Item>
std::wstring CategoryName(const Item& item)
{
    return compare::Text(item.GetCategoryName());
}

template <class Item>
std::wstring DisplayName(const Item& item)
{
    return compare::Text(item.GetDisplayName());
}

template <class Item>
std::wstring Description(const Item& item)
{
    return compare::Text(item.GetDescription());
}

template <class Item>
std::wstring ItemGuid(const Item& item)
{
    return compare::GuidText(item.GetGUID());
}

template <class Item>
bool GuidsDiffer(const Item& working, const Item& comparison)
{
    return !(working.GetGUID() == comparison.GetGUID());
}

template <class Item>
std::wstring CustomPropertiesOf(const Item& item)
{
    return compare::CustomPropertiesText(ItemCustomProperties(item));
}

template <class Item>
bool ItemCustomPropertiesDiffer(const Item& working, const Item& comparison)
{
    return CustomPropertiesDiffer(ItemCustomProperties(working), ItemCustomProperties(comparison));
}

// The data types are equal and Enumeration, and the enumeration names differ.
template <class Attribute>
bool EnumerationNamesDiffer(const Attribute& working, const Attribute& comparison)
{
    return working.GetDataType() == AttributeTypeEnumeration &&
           comparison.GetDataType() == AttributeTypeEnumeration &&
           compare::TextsDiffer(compare::Text(working.GetEnumName()), compare::Text(comparison.GetEnumName()));
}

} // namespace compare
