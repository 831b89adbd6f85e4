#pragma once

#include "globalinclude/stringpairmap.h"

class CCSClassAttribute;

// The common values an import reads from an item, its own or another store's.
// Every kind reads its effective values, except that a role attribute, which
// has no definitions, takes its custom properties from its role and its
// category from its association (its display name and description getters
// read the role already).

template <class Item>
const wchar_t* ImportedCategoryName(const Item& item)
{
    return item.GetCategoryName();
}
const wchar_t* ImportedCategoryName(const CCSClassAttribute& attribute);

template <class Item>
StringPairMap ImportedCustomProperties(const Item& item)
{
    StringPairMap properties;
    item.GetCustomProperties(properties);
    return properties;
}
StringPairMap ImportedCustomProperties(const CCSClassAttribute& attribute);
