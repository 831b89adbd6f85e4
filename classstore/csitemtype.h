#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The kind of an item of the model. The same code names the nodes of the library
// tree, the kind of a result location and the kind carried by drag and clipboard
// payloads; its words appear in messages and settings keys, so codes and words
// never change. 17 and 18 are unassigned.
enum CSItemType : std::int32_t {
    ItemLibrary = 0,
    ItemClass = 1,
    ItemAttribute = 2,
    ItemAssociation = 3,
    ItemEnumeration = 4,
    ItemCompositeView = 5,
    ItemClassView = 6,
    ItemClassFolder = 7,
    ItemAssociationFolder = 8,
    ItemCompositeViewFolder = 9,
    ItemEnumerationFolder = 10,
    ItemReferenceLibraryFolder = 11,
    ItemClassViewFolder = 12,
    ItemClassViewBinding = 13,
    ItemClassViewBindingFolder = 14,
    ItemCompositeViewAttribute = 15,
    ItemClassViewAttribute = 16,
    ItemEnumerationOption = 19,
    ItemUOM = 20,
    ItemQuantityType = 21,
    ItemUnitSet = 22,
    ItemQuantityTypeFolder = 23,
    ItemUnitSetFolder = 24,
};

// The words of the codes 0-24 in code order.
inline constexpr std::array<const wchar_t*, 25> kItemTypeNames = {
    L"Library",
    L"Class",
    L"Attribute",
    L"Association",
    L"Enumeration",
    L"CompositeView",
    L"ClassView",
    L"Class Folder",
    L"Association Folder",
    L"Composite View Folder",
    L"Enumeration Folder",
    L"Reference Library Folder",
    L"Class View Folder",
    L"Class View Binding",
    L"Class View Binding Folder",
    L"Composite View Attribute",
    L"Class View Attribute",
    nullptr,
    nullptr,
    L"Enumeration Option",
    L"Unit of Measurement",
    L"Quantity Type",
    L"Units Set",
    L"Quantity Type Folder",
    L"Unit Set Folder",
};

// The word of the kind, as static text; null for 17, 18 and any code outside
// 0-24. Known at compile time, so that tables of kinds can be checked against it.
constexpr const wchar_t* GetItemTypeName(std::int32_t type)
{
    if (type < 0 || static_cast<std::size_t>(type) >= kItemTypeNames.size()) return nullptr;
    return kItemTypeNames[static_cast<std::size_t>(type)];
}
