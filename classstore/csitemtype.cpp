/*
 * Maps an item type code to its word by using the code as the index into a fixed table, with null
 * for a code that has no word.
 */
#include "classstore/csitemtype.h"

#include <array>

namespace {

// The two nulls hold places 17 and 18; dropping them would shift Enumeration Option away from code
// 19.
constexpr std::array<const wchar_t*, 25> kItemTypeNames = {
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

} // namespace

const wchar_t* GetItemTypeName(std::int32_t type)
{
    if (type < 0 || static_cast<std::size_t>(type) >= kItemTypeNames.size()) return nullptr;
    return kItemTypeNames[static_cast<std::size_t>(type)];
}
