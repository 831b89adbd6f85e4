/*
 * Gives the words that open a message about an item, as constant texts the caller neither frees
 * nor changes.
 */
#include "classstore/itemedittexts.h"

const wchar_t* ItemKindWithArticle(CSItemType kind)
{
    switch (kind) {
    case ItemClass: return L"A class";
    case ItemAttribute: return L"An attribute";
    case ItemAssociation: return L"An association";
    case ItemEnumeration: return L"An enumeration";
    case ItemCompositeView: return L"A composite view";
    case ItemClassView: return L"A class view";
    case ItemClassViewBinding: return L"A class view binding";
    case ItemCompositeViewAttribute: return L"A composite view attribute";
    case ItemClassViewAttribute: return L"A class view attribute";
    case ItemEnumerationOption: return L"An enumeration option";
    case ItemUOM: return L"A unit of measurement";
    case ItemQuantityType: return L"A quantity type";
    case ItemUnitSet: return L"A unit set";
    // Kinds without a text of their own, such as ItemLibrary, get this general one, so the result
    // is never null.
    default: return L"An item";
    }
}
