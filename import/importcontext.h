#pragma once

#include "globalinclude/sortedstringset.h"

#include <string_view>

// What one import or merge of another store is told: the keys of the items and
// members it leaves alone, and whether the source's description and category
// name override the working store's.
struct ImportContext {
    // "Tag!Name" or "Tag!Name!Member", compared without regard to case.
    SortedStringSet skipKeys;
    bool overrideDescription = false;
    bool overrideCategoryName = false;

    bool IsSkipped(std::wstring_view tag, std::wstring_view name) const;
    bool IsSkipped(std::wstring_view tag, std::wstring_view name, std::wstring_view member) const;
};
