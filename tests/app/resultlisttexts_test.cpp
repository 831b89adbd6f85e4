/*
 * Pins down the texts that the result lists and the results view show. Entries become rows of
 * cells, with words looked up for kind and severity, and rows become the plain text of the view,
 * laid out by the kind of list. The tests take these steps one at a time: the text table is given
 * cells written by hand, so a failure there does not come from the row functions. The cells must
 * stand in the order of the list's columns, because the text is built from their positions.
 */
#include "app/output/resultlisttexts.h"

#include "shell/itemtypeicons.h"
#include "globalinclude/findentry.h"
#include "globalinclude/reportentry.h"
#include "globalinclude/usageentry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ResultListTexts, KindWordsAndImages)
{
    struct Case {
        std::int32_t kind;
        const wchar_t* word;
        int image;
    };
    // Word and image are looked up independently. Kinds 20, 22 and 24 have a word but no image
    // (-1), and 19 borrows image 4 instead of using its own number. Kinds 17 and 18 are gaps
    // inside the range and give the same empty result as 25 and -1 outside it.
    const Case cases[] = {
        {0, L"Library", 0},
        {2, L"Attribute", 2},
        {5, L"CompositeView", 5},
        {11, L"Reference Library Folder", 11},
        {16, L"Class View Attribute", 16},
        {17, L"", -1},
        {18, L"", -1},
        {19, L"Enumeration Option", 4},
        {20, L"Unit of Measurement", -1},
        {22, L"Units Set", -1},
        {24, L"Unit Set Folder", -1},
        {25, L"", -1},
        {-1, L"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(ResultKindWord(c.kind), c.word);
        EXPECT_EQ(ItemTypeImageIndex(c.kind), c.image);
    }
}

TEST(ResultListTexts, SeverityWords)
{
    EXPECT_EQ(ResultSeverityWord(ReportSeverity::Ok), L"OK");
    EXPECT_EQ(ResultSeverityWord(ReportSeverity::Information), L"Information");
    EXPECT_EQ(ResultSeverityWord(ReportSeverity::Warning), L"Warning");
    EXPECT_EQ(ResultSeverityWord(ReportSeverity::Error), L"Error");
    EXPECT_EQ(ResultSeverityWord(ReportSeverity::Fatal), L"Fatal Error");
    // The casts make values that match none of the severities above. They must give an empty word,
    // on the negative side as well.
    EXPECT_EQ(ResultSeverityWord(static_cast<ReportSeverity>(5)), L"");
    EXPECT_EQ(ResultSeverityWord(static_cast<ReportSeverity>(-1)), L"");
}

TEST(ResultListTexts, ColumnsOfEachList)
{
    // Joins title and width into one text such as "Name 100", so a single comparison covers
    // titles, widths, order and number of columns.
    const auto titles = [](ResultListKind list) {
        std::vector<std::wstring> out;
        for (const ResultColumn& column : ResultListColumns(list)) {
            out.push_back(std::wstring(column.title) + L" " + std::to_wstring(column.width));
        }
        return out;
    };
    // In the three lists the last column is the wide one, 500 against 100 for the others, as it
    // holds the longest text.
    EXPECT_EQ(titles(ResultListKind::Report), (std::vector<std::wstring>{L"Construct 100", L"Name 100", L"In 100",
                                                                         L"Severity 100", L"ID 100",
                                                                         L"Description 500"}));
    EXPECT_EQ(titles(ResultListKind::Usage),
              (std::vector<std::wstring>{L"Construct 100", L"Name 100", L"In 100", L"Description 500"}));
    EXPECT_EQ(titles(ResultListKind::Find), (std::vector<std::wstring>{L"Construct 100", L"Name 100", L"Address 500"}));
}

TEST(ResultListTexts, RowCellsTakeTheLocationsConstructNameForIn)
{
    // The location carries both "Colours" and "Red". The In cell must take the first of them, and
    // "Red" shows up only inside the message.
    const CReportEntry report{19, L"Colour", ReportSeverity::Warning, L"W-O201", L"Enumeration option Red has a duplicate value",
                              CLocationObject{19, L"Colours", L"Red", 0}};
    EXPECT_EQ(ReportRowCells(report), (ResultRowCells{L"Enumeration Option", L"Colour", L"Colours", L"Warning",
                                                      L"W-O201", L"Enumeration option Red has a duplicate value"}));
    // The entry holds its description before its location, but the row puts In before the
    // description, following the column order.
    const CUsageEntry usage{3, L"Owns", L"Role of the association", CLocationObject{1, L"Pump", L"", 0}};
    EXPECT_EQ(UsageRowCells(usage), (ResultRowCells{L"Association", L"Owns", L"Pump", L"Role of the association"}));
    // Kind 17 has no word, yet its empty cell stays in the row, so name and address keep their
    // columns.
    const CFindEntry found{17, L"Odd", L"Nowhere", CLocationObject{}};
    EXPECT_EQ(FindRowCells(found), (ResultRowCells{L"", L"Odd", L"Nowhere"}));
}

TEST(ResultListTexts, ResultsViewTextTable)
{
    struct Case {
        const char* what;
        ResultListKind list;
        std::vector<ResultRowCells> rows;
        const wchar_t* text;
    };
    // In a find text the first address goes on a line of its own after ten blanks, and the last
    // follows its name after one. An empty address leaves neither a blank nor a line behind.
    // Report and usage rows put the description on a second line after five blanks, with the
    // severity before it in a report. An empty In cell drops the word "in" as well, and a report's
    // ID, such as E-C105, does not appear in the text.
    const Case cases[] = {
        {"two find rows: the first address on a line of its own, the last after one blank",
         ResultListKind::Find,
         {{L"Class", L"Pump", L"addr1"}, {L"Class", L"Valve", L"addr2"}},
         L"Class - Pump\n          addr1\nClass - Valve addr2\n"},
        {"find rows without addresses", ResultListKind::Find, {{L"Class", L"Pump", L""}, {L"Class", L"Valve", L""}},
         L"Class - Pump\nClass - Valve\n"},
        {"a report row", ResultListKind::Report,
         {{L"Class", L"Pump", L"Pump", L"Error", L"E-C105", L"The superclass 'X' does not exist"}},
         L"Class Pump in Pump\n     Error: The superclass 'X' does not exist\n"},
        {"a report summary without a place", ResultListKind::Report,
         {{L"Library", L"Plant", L"", L"Information", L"", L"0 errors found. 0 warnings"}},
         L"Library Plant\n     Information: 0 errors found. 0 warnings\n"},
        {"a usage row with an empty In", ResultListKind::Usage, {{L"Class", L"Pump", L"", L"Used by Skid"}},
         L"Class Pump\n     Used by Skid\n"},
        {"a usage row with a place", ResultListKind::Usage, {{L"Attribute", L"Flow", L"Pump", L"Route Flow"}},
         L"Attribute Flow in Pump\n     Route Flow\n"},
        {"no rows", ResultListKind::Report, {}, L""},
    };
    // The trace adds the row's description to a failure, since the compared texts alone do not
    // tell which rule broke.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ResultsViewText(c.list, c.rows), c.text);
    }
}

TEST(ResultListTexts, FrameTitles)
{
    // The list kind picks the words before "for" and the name is appended as it is, so an empty
    // name leaves a trailing blank. The view's own title is the Find wording without "for".
    EXPECT_EQ(ResultsFrameTitle(ResultListKind::Report, L"X"), L"Report Results for X");
    EXPECT_EQ(ResultsFrameTitle(ResultListKind::Usage, L"Pump"), L"Usage Results for Pump");
    EXPECT_EQ(ResultsFrameTitle(ResultListKind::Find, L""), L"Find Results for ");
    EXPECT_EQ(kResultsViewTitle, L"Find Results");
}

} // namespace
