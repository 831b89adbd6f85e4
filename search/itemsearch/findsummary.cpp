/*
 * Words the closing line of a find's list and adds it, with the title, to the hits.
 */
#include "search/itemsearch/findsummary.h"

#include "globalinclude/findinfo.h"
#include "platform/format.h"

#include <cstdint>

namespace {

constexpr const wchar_t* kFindSummaryHits = L"Search %ls - %ld matches found";
constexpr const wchar_t* kFindSummaryNone = L"Search %ls - No matches found";
constexpr const wchar_t* kFindCompleted = L"completed";
constexpr const wchar_t* kFindCanceled = L"canceled";
constexpr const wchar_t* kFindTitleSuffix = L" in Library";

} // namespace

std::wstring FindSummaryText(bool canceled, std::size_t hits)
{
    const std::wstring_view how = canceled ? kFindCanceled : kFindCompleted;
    if (hits == 0) return vx::Format(kFindSummaryNone, how);
    // Three hits before a cancel read "Search canceled - 3 matches found".
    return vx::Format(kFindSummaryHits, how, static_cast<std::int32_t>(hits));
}

void CompleteFindList(CFindInfo& found, bool canceled, std::wstring_view findText)
{
    // The count is taken before the entry is added, so the summary leaves itself out. A second
    // call would count the first summary as a hit.
    found.AddFound(CLocationObject{}, L"", FindSummaryText(canceled, found.GetCount()), 0);
    found.SetTitle(std::wstring(findText) + kFindTitleSuffix);
}
