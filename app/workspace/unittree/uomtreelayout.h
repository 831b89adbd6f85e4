#pragma once

#include "classstore/itemhandle.h"

#include <string>
#include <string_view>
#include <vector>

class CCSQuantityType;
class CVXClassStore;

// An item node of the UOM tree: the item by its handle and its name.
struct UomTreeEntry {
    ItemHandle item;
    std::wstring name;
};

// A base quantity type with the types derived from it directly.
struct UomTreeBaseType {
    UomTreeEntry type;
    std::vector<UomTreeEntry> derived;
};

// What the UOM tree shows of a store: the base quantity types, each with the
// quantity types whose primary definition names it as base, and the unit
// sets, every list in the order of the store's indexes (ascending names
// without regard to case). A type derived from a derived type, or whose base
// is no base type of the store, is left out.
struct UomTreeLayout {
    std::vector<UomTreeBaseType> baseTypes;
    std::vector<UomTreeEntry> unitSets;
};

UomTreeLayout BuildUomTreeLayout(const CVXClassStore& store);

// The base type name that places a quantity type: its primary definition's
// "BaseTypeName"; empty for a base type (no primary, or none named).
std::wstring_view UomTreeBaseName(const CCSQuantityType& type);
