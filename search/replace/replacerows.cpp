/*
 * Works out the pending values for chosen rows without writing to the store. Each row's value is
 * read afresh through GetFoundValue and run through ReplaceMatches, so repeating a replacement
 * starts again from the stored value.
 */
#include "search/replace/replacerows.h"

#include "search/replace/foundvalue.h"
#include "search/replacematches.h"

#include <algorithm>

void ReplaceInRows(const CVXClassStore& store, ReplaceProperty property, const ReplacePattern& pattern,
                   std::wstring_view replacement, std::vector<FoundRow>& rows, std::span<const std::size_t> chosen,
                   const std::function<bool()>& goOn)
{
    if (!pattern.IsValid()) return;
    for (const std::size_t index : chosen) {
        if (goOn && !goOn()) return;
        // Taken only after goOn has returned, so no reference to a row is held while it runs; at
        // throws for an index outside the list.
        FoundRow& row = rows.at(index);
        const FoundValue current = GetFoundValue(store, row.entry, property);
        if (current.readOnly) continue;
        const ReplaceResult result = ReplaceMatches(pattern, current.text, replacement);
        row.pending = result.outcome == ReplaceOutcome::Replaced ? result.text : std::wstring();
    }
}

bool AnyPendingValue(std::span<const FoundRow> rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const FoundRow& row) { return !row.pending.empty(); });
}
