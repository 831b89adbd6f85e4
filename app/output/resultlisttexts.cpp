/*
 * Turns result entries into the words a user sees, first as the cells of a list row and then as
 * the plain text of a results view. The cell builders fix a position for each field, and the line
 * builders pick cells by that same position, so the column tables, the cell builders and the line
 * builders must change together. Nothing is kept between calls.
 */
#include "app/output/resultlisttexts.h"

#include "classstore/csitemtype.h"
#include "globalinclude/findentry.h"
#include "globalinclude/reportentry.h"
#include "globalinclude/usageentry.h"


namespace {

constexpr ResultColumn kReportColumns[] = {{L"Construct", 100}, {L"Name", 100},     {L"In", 100},
                                           {L"Severity", 100},  {L"ID", 100},       {L"Description", 500}};
constexpr ResultColumn kUsageColumns[] = {{L"Construct", 100}, {L"Name", 100}, {L"In", 100}, {L"Description", 500}};
constexpr ResultColumn kFindColumns[] = {{L"Construct", 100}, {L"Name", 100}, {L"Address", 500}};

constexpr std::wstring_view kIndent5 = L"     ";
constexpr std::wstring_view kIndent10 = L"          ";

// A missing column reads as blank. The empty string is static because the caller receives a
// reference, which has to outlive the call.
const std::wstring& Cell(const ResultRowCells& row, std::size_t column)
{
    static const std::wstring empty;
    return column < row.size() ? row[column] : empty;
}

// cell 0, the separator, cell 1, and " in " cell 2 when there is one.
void AppendNameAndPlace(std::wstring& out, const ResultRowCells& row)
{
    out += Cell(row, 0);
    out += L' ';
    out += Cell(row, 1);
    if (!Cell(row, 2).empty()) {
        out += L" in ";
        out += Cell(row, 2);
    }
}

// The cells Class, A, B, Error, X1, Bad become "Class A in B" and, on an indented second line,
// "Error: Bad". Cell 4, the code, is not part of the text.
void AppendReportLine(std::wstring& out, const ResultRowCells& row)
{
    AppendNameAndPlace(out, row);
    out += L'\n';
    out += kIndent5;
    out += Cell(row, 3);
    out += L": ";
    out += Cell(row, 5);
}

void AppendUsageLine(std::wstring& out, const ResultRowCells& row)
{
    AppendNameAndPlace(out, row);
    out += L'\n';
    out += kIndent5;
    out += Cell(row, 3);
}

// The last row keeps its address on its own line's end; every other row puts
// it on a line of its own, indented.
void AppendFindLine(std::wstring& out, const ResultRowCells& row, bool lastRow)
{
    out += Cell(row, 0);
    out += L" - ";
    out += Cell(row, 1);
    // Without an address the row ends after the name, so no blank indented line follows.
    if (Cell(row, 2).empty()) return;
    if (lastRow) {
        out += L' ';
    } else {
        out += L'\n';
        out += kIndent10;
    }
    out += Cell(row, 2);
}

} // namespace

std::span<const ResultColumn> ResultListColumns(ResultListKind list)
{
    switch (list) {
    case ResultListKind::Report: return kReportColumns;
    case ResultListKind::Usage: return kUsageColumns;
    case ResultListKind::Find: return kFindColumns;
    }
    return {};
}

std::wstring ResultKindWord(std::int32_t kind)
{
    // A null word has to be caught here, since a std::wstring cannot be built from a null pointer.
    const wchar_t* word = GetItemTypeName(kind);
    return word != nullptr ? std::wstring(word) : std::wstring();
}

std::wstring ResultSeverityWord(ReportSeverity severity)
{
    switch (severity) {
    case ReportSeverity::Ok: return L"OK";
    case ReportSeverity::Information: return L"Information";
    case ReportSeverity::Warning: return L"Warning";
    case ReportSeverity::Error: return L"Error";
    case ReportSeverity::Fatal: return L"Fatal Error";
    }
    return {};
}

ResultRowCells ReportRowCells(const CReportEntry& entry)
{
    // The order must match kReportColumns, because cells are found by position alone.
    return {ResultKindWord(entry.kind), entry.constructName,        entry.location.constructName,
            ResultSeverityWord(entry.severity), entry.code, entry.message};
}

ResultRowCells UsageRowCells(const CUsageEntry& entry)
{
    return {ResultKindWord(entry.kind), entry.name, entry.location.constructName, entry.text};
}

ResultRowCells FindRowCells(const CFindEntry& entry)
{
    return {ResultKindWord(entry.kind), entry.name, entry.text};
}

std::wstring ResultsViewText(ResultListKind list, std::span<const ResultRowCells> rows)
{
    std::wstring text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        switch (list) {
        case ResultListKind::Report: AppendReportLine(text, rows[i]); break;
        case ResultListKind::Usage: AppendUsageLine(text, rows[i]); break;
        // With three rows, rows 0 and 1 put the address on a line of its own, and row 2 keeps it
        // beside the name.
        case ResultListKind::Find: AppendFindLine(text, rows[i], i + 1 == rows.size()); break;
        }
        // The last row gets its line end too; no rows at all give an empty text.
        text += L'\n';
    }
    return text;
}

std::wstring ResultsFrameTitle(ResultListKind list, std::wstring_view listTitle)
{
    std::wstring title;
    switch (list) {
    case ResultListKind::Report: title = L"Report Results for "; break;
    case ResultListKind::Usage: title = L"Usage Results for "; break;
    case ResultListKind::Find: title = L"Find Results for "; break;
    }
    title += listTitle;
    return title;
}
