/*
 * Splits a comma-separated text into trimmed pieces and tests a row against the filter. The
 * chooser uses SplitList for the units text, and MatchesFilter then checks name, base type and
 * units in turn, stopping at the first that fails.
 */
#include "dialogs/choosers/qtypefilter.h"

#include "dialogs/choosers/qtyperows.h"
#include "globalinclude/containsnocase.h"

#include <algorithm>

namespace {

constexpr std::wstring_view kQTypeFilterBlanks = L" \t\r\n";

bool QTypeSomeUnitContains(const std::vector<std::wstring>& units, const std::wstring& piece)
{
    return std::any_of(units.begin(), units.end(),
                       [&](const std::wstring& unit) { return ContainsNoCase(unit.c_str(), piece.c_str()); });
}

} // namespace

std::vector<std::wstring> SplitList(std::wstring_view text)
{
    std::vector<std::wstring> pieces;
    while (true) {
        const std::size_t comma = text.find(L',');
        // Without a comma the length is npos, so the piece is all the remaining text. " m , ,ft"
        // gives "m" and "ft"; the blank middle piece is dropped.
        std::wstring_view piece = text.substr(0, comma);
        const std::size_t first = piece.find_first_not_of(kQTypeFilterBlanks);
        if (first != std::wstring_view::npos) {
            piece = piece.substr(first, piece.find_last_not_of(kQTypeFilterBlanks) - first + 1);
            pieces.emplace_back(piece);
        }
        if (comma == std::wstring_view::npos) return pieces;
        text.remove_prefix(comma + 1);
    }
}

bool MatchesFilter(const QTypeRow& row, const QTypeFilter& filter)
{
    if (filter.nameOn && !ContainsNoCase(row.name.c_str(), filter.name.c_str())) return false;
    if (filter.derivedFromOn && !ContainsNoCase(row.derivedFrom.c_str(), filter.derivedFrom.c_str())) return false;
    // A units filter that is on but has no pieces lets types without units pass too, so this test
    // must precede the next.
    if (!filter.unitsOn || filter.units.empty()) return true;
    if (row.units.empty()) return false;
    // Different pieces may be met by different units.
    return std::all_of(filter.units.begin(), filter.units.end(),
                       [&](const std::wstring& piece) { return QTypeSomeUnitContains(row.units, piece); });
}
