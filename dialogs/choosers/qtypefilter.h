#pragma once

#include <string>
#include <string_view>
#include <vector>

struct QTypeRow;

// What the quantity type chooser shows: each switched-on part must hold for a
// quantity type to be listed. The units part holds only with at least one
// unit text.
struct QTypeFilter {
    bool nameOn = false;
    std::wstring name;
    bool derivedFromOn = false;
    std::wstring derivedFrom;
    bool unitsOn = false;
    std::vector<std::wstring> units;
};

// The texts between commas, each without leading and trailing blanks, tabs and
// line feeds; empty pieces are dropped.
std::vector<std::wstring> SplitList(std::wstring_view text);

// Whether the row's quantity type passes the filter: its name and its "Derived
// From" text contain the filter texts, and each unit text is contained in one
// of its units (all without regard to case). A type without units fails a
// units filter.
bool MatchesFilter(const QTypeRow& row, const QTypeFilter& filter);
