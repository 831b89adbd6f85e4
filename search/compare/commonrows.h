/*
 * Function templates that read one property of an item as text, or test two items for a
 * difference, for use as entries in the comparison tables. Each works with any item type that has
 * the getter it calls, and the text getters go through compare::Text, so null reads as empty.
 */
#pragma once

#include "classstore/custompropertyedits.h"
#include "globalinclude/stringpairmap.h"
#include "search/compare/comparevalues.h"

#include <string>
#include <vector>

// Value readers that every merged item kind shares.
namespace compare {

template <class Item>
std::wstring Name(const Item& item)
{
    return compare::Text(item.GetName());
}

// A text field of the item's primary definition; empty without one.
template <auto Field, class Item>
std::wstring PrimaryText(const Item& item)
{
    // The field is a template argument, so each instance is an ordinary function taking just the
    // item, which is the shape a table row needs.
    const auto* primary = item.GetPrimaryDefinition();
    return primary != nullptr ? compare::Text((primary->*Field).c_str()) : std::wstring();
}

// Attribute appears only in the return type and cannot be deduced, so callers must name both
// types.
template <class View, class Attribute>
std::vector<Attribute*> ViewAttributes(const View& view)
{
    std::vector<Attribute*> attributes;
    view.GetAttributes(attributes);
    return attributes;
}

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

// Compares the GUID values themselves, not the texts that ItemGuid shows.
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

// Tests the property maps rather than the joined text, in which a ";" or "=" inside a value could
// make different maps look alike.
template <class Item>
bool ItemCustomPropertiesDiffer(const Item& working, const Item& comparison)
{
    return CustomPropertiesDiffer(ItemCustomProperties(working), ItemCustomProperties(comparison));
}

template <class Attribute>
std::wstring EnumName(const Attribute& attribute)
{
    return compare::Text(attribute.GetEnumName());
}

// The data types are equal and Enumeration, and the enumeration names, as
// read by EnumNameOf, differ.
template <class Attribute, std::wstring (*EnumNameOf)(const Attribute&) = EnumName<Attribute>>
bool EnumerationNamesDiffer(const Attribute& working, const Attribute& comparison)
{
    // If one side is a string and the other an enumeration, the result is false, so the change is
    // left to the data type row.
    return working.GetDataType() == AttributeTypeEnumeration &&
           comparison.GetDataType() == AttributeTypeEnumeration &&
           compare::TextsDiffer(EnumNameOf(working), EnumNameOf(comparison));
}

} // namespace compare
