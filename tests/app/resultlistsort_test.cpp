/*
 * Checks how the result lists sort, first through the comparators as plain functions and then
 * through a shown Report list whose header gets mouse clicks. The comparator tests take two
 * entries and a column number and look at the sign of the answer. The list tests share a fixture
 * that puts four entries into a CReportInfo, fills the list from it and reads the shown rows back
 * as texts. After a change to the report they call Fill again before they read the rows.
 */
#include "app/output/resultlistctrl.h"
#include "app/output/resultlistsort.h"
#include "app/output/resultlistsortproxy.h"
#include "globalinclude/findentry.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/usageentry.h"

#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reduces a comparator's result to -1, 0 or 1, so the table states a direction and not a size: for
// -7 it computes 0 - 1 = -1.
int Sign(int value) { return (value > 0) - (value < 0); }

CReportEntry Report(std::int32_t kind, const wchar_t* name, const wchar_t* in, ReportSeverity severity,
                    const wchar_t* code, const wchar_t* message)
{
    // The kind goes into both the entry and its location, and the In text is the location's second
    // value, which the row for column 2 compares.
    return {kind, name, severity, code, message, CLocationObject{kind, in, L"", 0}};
}

TEST(ResultListSort, ReportComparatorTable)
{
    struct Case {
        CReportEntry a;
        CReportEntry b;
        int column;
        int sign;
    };
    // The letters are chosen to tell the two ways of comparing apart. "Valve" follows "pump" only
    // when case is ignored, since 'V' is 86 and 'p' is 112. "e-x" follows "E-Z" only when case
    // counts, since 'e' is 101 and 'E' is 69. Warning sorts before Error, which the alphabet would
    // reverse. Column 6 does not exist, so differing entries still compare equal.
    const Case cases[] = {
        {Report(1, L"a", L"", ReportSeverity::Error, L"", L""), Report(19, L"a", L"", ReportSeverity::Error, L"", L""), 0, -1},
        {Report(1, L"pump", L"", ReportSeverity::Error, L"", L""), Report(1, L"PUMP", L"", ReportSeverity::Error, L"", L""), 1, 0},
        {Report(1, L"Valve", L"", ReportSeverity::Error, L"", L""), Report(1, L"pump", L"", ReportSeverity::Error, L"", L""), 1, 1},
        {Report(1, L"", L"skid", ReportSeverity::Error, L"", L""), Report(1, L"", L"Pump", ReportSeverity::Error, L"", L""), 2, 1},
        {Report(1, L"", L"", ReportSeverity::Warning, L"", L""), Report(1, L"", L"", ReportSeverity::Error, L"", L""), 3, -1},
        {Report(1, L"", L"", ReportSeverity::Error, L"e-x", L""), Report(1, L"", L"", ReportSeverity::Error, L"E-Z", L""), 4, 1},
        {Report(1, L"", L"", ReportSeverity::Error, L"", L"b"), Report(1, L"", L"", ReportSeverity::Error, L"", L"B"), 5, 1},
        {Report(1, L"a", L"", ReportSeverity::Error, L"", L""), Report(2, L"b", L"", ReportSeverity::Error, L"", L""), 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(Sign(CompareReportEntries(c.a, c.b, c.column)), c.sign);
        // Swapping the entries must flip the sign, as a sort relies on it; equal pairs pass too,
        // because -0 is 0.
        EXPECT_EQ(Sign(CompareReportEntries(c.b, c.a, c.column)), -c.sign);
    }
}

TEST(ResultListSort, UsageAndFindComparators)
{
    // Kind and name put pump first, while In puts it last ("skid" after "Pump"). The descriptions
    // differ in case alone and must not compare equal. Column 4 lies past the list's four columns
    // and gives 0.
    const CUsageEntry pump{1, L"pump", L"b", CLocationObject{1, L"skid", L"", 0}};
    const CUsageEntry valve{3, L"Valve", L"B", CLocationObject{1, L"Pump", L"", 0}};
    EXPECT_LT(CompareUsageEntries(pump, valve, 0), 0);
    EXPECT_LT(CompareUsageEntries(pump, valve, 1), 0);
    EXPECT_GT(CompareUsageEntries(pump, valve, 2), 0);
    EXPECT_GT(CompareUsageEntries(pump, valve, 3), 0);
    EXPECT_EQ(CompareUsageEntries(pump, valve, 4), 0);

    const CFindEntry lower{2, L"flow", L"pump.flow", {}};
    const CFindEntry upper{2, L"FLOW", L"PUMP.FLOW", {}};
    EXPECT_EQ(CompareFindEntries(lower, upper, 0), 0);
    EXPECT_EQ(CompareFindEntries(lower, upper, 1), 0);
    // The Find list's addresses ignore case, unlike the other lists' texts.
    EXPECT_EQ(CompareFindEntries(lower, upper, 2), 0);
    EXPECT_EQ(CompareFindEntries(lower, upper, 3), 0);
}

// A header click on a Report list of four rows.
class ReportListSorting : public ::testing::Test {
protected:
    ReportListSorting() : list(report)
    {
        Add(L"E-Z102", ReportSeverity::Error, L"Connects");
        Add(L"W-L201", ReportSeverity::Warning, L"Link");
        Add(L"e-x", ReportSeverity::Error, L"lower");
        Add(L"", ReportSeverity::Information, L"summary");
        // The Report columns listed by ResultListColumns add up to 5 * 100 + 500 = 1000, so this
        // width leaves room for the sections that the tests click.
        list.resize(1000, 300);
        list.show();
        list.Fill();
    }

    void Add(const wchar_t* code, ReportSeverity severity, const wchar_t* message)
    {
        // Name and location are the same for the four rows, so only severity, code and message can
        // tell them apart.
        report.AddReportText(CLocationObject{1, L"Pump", L"", 0}, L"Pump", severity, code, message);
    }

    void ClickHeader(int section)
    {
        QHeaderView* header = list.header();
        // Aims at the middle of the section, since a press near its edge would start a resize
        // instead of a sort. The click goes to the viewport because that is the widget in which a
        // header view takes its mouse events.
        const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    std::vector<std::wstring> Column(int column) const
    {
        std::vector<std::wstring> cells;
        // ShownRows gives the order on screen, not the order of the report. The column must be a
        // valid index into the row.
        for (const ResultRowCells& row : list.ShownRows()) cells.push_back(row[static_cast<std::size_t>(column)]);
        return cells;
    }

    // Declared before the list, which is built on it, so the report exists first and is destroyed
    // last.
    CReportInfo report;
    CReportListCtrl list;
};

TEST_F(ReportListSorting, RowsKeepTheirOrderUntilAHeaderClick)
{
    EXPECT_EQ(Column(5), (std::vector<std::wstring>{L"Connects", L"Link", L"lower", L"summary"}));
}

TEST_F(ReportListSorting, SeveritySortsByNumberAndASecondClickReverses)
{
    ClickHeader(3);
    // Sorted by their words, the two errors would come first; by number, Information leads.
    // "Connects" stays ahead of "lower" because rows of equal severity keep their fill order.
    EXPECT_EQ(Column(3), (std::vector<std::wstring>{L"Information", L"Warning", L"Error", L"Error"}));
    EXPECT_EQ(Column(5), (std::vector<std::wstring>{L"summary", L"Link", L"Connects", L"lower"}));
    ClickHeader(3);
    EXPECT_EQ(Column(3), (std::vector<std::wstring>{L"Error", L"Error", L"Warning", L"Information"}));
}

TEST_F(ReportListSorting, CodesRegardCase)
{
    // With case regarded, 'W' (87) precedes 'e' (101), so "e-x" comes last. Ignoring case would
    // put it before "E-Z102". The empty code sorts ahead of them.
    ClickHeader(4);
    EXPECT_EQ(Column(4), (std::vector<std::wstring>{L"", L"E-Z102", L"W-L201", L"e-x"}));
}

TEST_F(ReportListSorting, AFillShowsTheNewEntriesInOrderAgain)
{
    // The list is sorted by code before the refill. If that sort survived, "A" would come before
    // "B" and the second message would lead. A section of -1 means that the header shows no sort
    // arrow.
    ClickHeader(4);
    report.RemoveAll();
    Add(L"B", ReportSeverity::Error, L"second fill 1");
    Add(L"A", ReportSeverity::Error, L"second fill 2");
    list.Fill();
    EXPECT_EQ(Column(5), (std::vector<std::wstring>{L"second fill 1", L"second fill 2"}));
    EXPECT_EQ(list.header()->sortIndicatorSection(), -1);
}

} // namespace
