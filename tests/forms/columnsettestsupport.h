#pragma once

#include "forms/columnset.h"

#include <string>
#include <vector>

namespace vxtest {

// The set as "name:width" per entry in order, "-" after the name of a hidden
// one ("Description-:100"), so that a whole layout compares in one line.
inline std::vector<std::wstring> Layout(const CColumnSet& set)
{
    std::vector<std::wstring> layout;
    for (const ColumnSetEntry& entry : set) {
        layout.push_back(entry.name.value_or(L"(none)") + (entry.shown ? L"" : L"-") + L":" +
                         std::to_wstring(entry.width));
    }
    return layout;
}

inline std::vector<int> ColumnIds(const CColumnSet& set)
{
    std::vector<int> ids;
    for (const ColumnSetEntry& entry : set) ids.push_back(entry.columnId);
    return ids;
}

} // namespace vxtest
