#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CFindInfo;

// The last line of a find's list: how the search ended and how many hits it
// listed.
std::wstring FindSummaryText(bool canceled, std::size_t hits);

// Ends a find's list: the summary as an entry of its own, counting the
// entries the list holds, and the title naming what was searched for (as
// typed, not as anchored for the search).
void CompleteFindList(CFindInfo& found, bool canceled, std::wstring_view findText);
