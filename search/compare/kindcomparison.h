#pragma once

#include "classstore/csitemtype.h"
#include "search/compare/propertyrow.h"

#include <span>
#include <string>
#include <vector>

// What the comparison of one item kind needs beyond the common walk: its
// folder, texts, property tables and how an item shows and lists its attributes.
template <class Item, class Attribute>
struct KindComparison {
    const wchar_t* folder;
    int folderImage;
    CSItemType kind;
    // %s the item's label as the comparison library writes it.
    const wchar_t* missingInWorking;
    std::span<const PropertyRow<Item>> rows;
    std::wstring (*label)(const Item& item);
    std::vector<Attribute*> (*attributes)(const Item& item);
    CSItemType attributeKind;
    // The method an attribute comparison fails as.
    const wchar_t* attributeMethod;
    // %s the working item's label, then the attribute's name.
    const wchar_t* attributeMissingInComparison;
    // %s the attribute's name.
    const wchar_t* attributeMissingInWorking;
    std::span<const PropertyRow<Attribute>> attributeRows;
    // Differences between two matched attributes that no single row can
    // find; null when the kind has none.
    std::vector<FoundDifference> (*moreAttributeDifferences)(const Attribute& working,
                                                             const Attribute& comparison) = nullptr;
};
