#pragma once

#include "globalinclude/reportseverity.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct CFindEntry;
struct CReportEntry;
struct CUsageEntry;

// The three result lists of the Output pane.
enum class ResultListKind { Report, Usage, Find };

// A column of a result list: its header and its width in pixels.
struct ResultColumn {
    std::wstring_view title;
    int width = 0;
};
std::span<const ResultColumn> ResultListColumns(ResultListKind list);

// The word of the "Construct" column; empty for 17, 18 and unknown kinds.
std::wstring ResultKindWord(std::int32_t kind);
// The word of the "Severity" column; empty for values outside 0-4.
std::wstring ResultSeverityWord(ReportSeverity severity);

// The cells of one row as the list shows them, left to right.
using ResultRowCells = std::vector<std::wstring>;
ResultRowCells ReportRowCells(const CReportEntry& entry);
ResultRowCells UsageRowCells(const CUsageEntry& entry);
ResultRowCells FindRowCells(const CFindEntry& entry);

// The text a results view receives for these rows, in display order.
std::wstring ResultsViewText(ResultListKind list, std::span<const ResultRowCells> rows);
// The title of the results view's frame for a list of this title.
std::wstring ResultsFrameTitle(ResultListKind list, std::wstring_view listTitle);

// The title every results view opened from a list starts with.
inline constexpr std::wstring_view kResultsViewTitle = L"Find Results";
