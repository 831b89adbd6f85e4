/*
 * Prints the list to a PDF in a temporary folder and checks it in two ways: by the page objects
 * counted in the file and by the DrawCell calls the list records. PreparePrinting works out scale,
 * row height and pagination for a printer, and the tests hold Print's output against that. A
 * printer must be fully set up before either call, since its resolution and page size decide how
 * many rows a page takes.
 */
#include "forms/recordingtreelist.h"
#include "forms/treelistpagination.h"

#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using vxtest::RecordingTreeList;

// The fixture, every row expanded, printed to a PDF file on small pages, so that its rows take
// several of them; the pages are counted in the file.
class TreeListPrintTest : public ::testing::Test {
protected:
    TreeListPrintTest()
    {
        for (int r = 1; r <= 3; ++r) {
            list.Expand(list.Root(r), false);
            for (int c = 1; c <= 3; ++c) list.Expand(list.Child(r, c), false);
        }
        list.ShowSized();
    }

    void SetUpPrinter(QPrinter& printer, int dpi = 300)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Path());
        printer.setResolution(dpi);
        // Margins of 5 mm leave 110 mm of height, about 1299 pixels at 300 dpi.
        printer.setPageSize(QPageSize(QSizeF(100, 120), QPageSize::Millimeter));
        printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    }
    QString Path() const { return folder.filePath(QStringLiteral("list.pdf")); }
    // The page objects of the PDF written, not the page tree above them.
    int PdfPages() const
    {
        QFile file(Path());
        // -1 equals no page count, so a file that cannot be opened fails the comparison.
        if (!file.open(QIODevice::ReadOnly)) return -1;
        // Latin-1 turns each byte into one character, so the binary parts of the file cannot upset
        // the search.
        const QString text = QString::fromLatin1(file.readAll());
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
        return static_cast<int>(text.count(page));
    }
    // What the first page works out for printer.
    TreeListPrintState WorkedOut(QPrinter& printer)
    {
        TreeListPrintState state;
        // fromPage is 0 while no range is set, but pages count from 1.
        list.PreparePrinting(printer, std::max(1, printer.fromPage()), state);
        return state;
    }

    // Deletes the PDF with itself when the test ends. Printers of one test share the path, so each
    // print replaces the file before it.
    QTemporaryDir folder;
    RecordingTreeList list;
};

TEST_F(TreeListPrintTest, EveryPageOfThePaginationIsPrinted)
{
    QPrinter printer;
    SetUpPrinter(printer);
    const TreeListPrintState state = WorkedOut(printer);
    // 3 roots, 9 children and 18 grandchildren.
    ASSERT_EQ(list.VisibleRows().size(), 30u);
    EXPECT_GT(state.pageCount, 1) << "the small page takes " << state.rowsPerPage << " rows";
    EXPECT_EQ(state.pageCount, treelistpagination::PageCount(30, state.rowsPerPage));
    EXPECT_DOUBLE_EQ(state.scale, 300.0 / list.logicalDpiY());

    list.Print(printer, L"Pump");
    EXPECT_EQ(PdfPages(), state.pageCount);
}

TEST_F(TreeListPrintTest, APrinterBelowTheScreensResolutionStillPrintsEveryRow)
{
    QPrinter printer;
    // On a 96 dpi screen this gives a scale of 0.5, which whole-number division would turn into 0
    // and so into rows without height.
    SetUpPrinter(printer, 48);
    const TreeListPrintState state = WorkedOut(printer);
    EXPECT_LT(state.scale, 1.0);
    EXPECT_GT(state.scale, 0.0);
    EXPECT_GE(state.rowsPerPage, 1);

    list.Print(printer, L"Pump");
    EXPECT_EQ(PdfPages(), state.pageCount);
}

TEST_F(TreeListPrintTest, ARangePrintsItsPagesUpToTheLast)
{
    struct Case {
        int from;
        int to;
        int pages;
    };
    QPrinter counting;
    SetUpPrinter(counting);
    const int pageCount = WorkedOut(counting).pageCount;
    // The range from 2 to 3 exists only with three pages or more.
    ASSERT_GE(pageCount, 3);
    // An end past the last page is cut to it: with 5 pages, 2 to 99 prints pages 2 to 5, which is
    // 4.
    const Case cases[] = {{2, 3, 2}, {2, 99, pageCount - 1}, {pageCount, pageCount, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        QPrinter printer;
        SetUpPrinter(printer);
        printer.setFromTo(c.from, c.to);
        list.Print(printer, L"Pump");
        EXPECT_EQ(PdfPages(), c.pages);
    }
}

TEST_F(TreeListPrintTest, EachRowIsPaintedOnceInTheShownColumnsInDisplayOrder)
{
    list.CreateColumns(RecordingTreeList::FixtureColumnsWithDescriptionHidden());
    // Moving column 3 to the second place turns 0 1 2 3 4 into 0 3 1 2 4; with column 2 hidden, 0
    // 3 1 4 remain.
    list.header()->moveSection(list.header()->visualIndex(3), 1);
    ASSERT_TRUE(list.header()->isSectionHidden(2));
    // Lets repaints left over from the column changes run now, so that they are not recorded among
    // the printed cells.
    QCoreApplication::processEvents();
    list.calls.clear();
    list.recordQueries = true;

    QPrinter printer;
    SetUpPrinter(printer);
    list.Print(printer, L"Pump");
    list.recordQueries = false;

    std::vector<std::pair<const CTreeItem*, int>> expected;
    for (const CTreeItem* item : list.VisibleRows()) {
        for (int columnId : {0, 3, 1, 4}) expected.emplace_back(item, columnId);
    }
    std::vector<std::pair<const CTreeItem*, int>> painted;
    for (const vxtest::TreeHookCall& call : list.CallsNamed("DrawCell")) painted.emplace_back(call.item, call.columnId);
    // Comparing whole sequences catches a row lost or repeated at a page break as well as a wrong
    // column order.
    EXPECT_EQ(painted, expected);
}

TEST_F(TreeListPrintTest, AnEmptyListPrintsOnePage)
{
    list.DeleteAllItems();
    QPrinter printer;
    SetUpPrinter(printer);
    const TreeListPrintState state = WorkedOut(printer);
    EXPECT_EQ(state.pageCount, 1);
    // The row height must stay positive even without a row to measure, as the rows per page are
    // worked out from it.
    EXPECT_GT(state.rowHeight, 0);

    list.Print(printer, L"Pump");
    EXPECT_EQ(PdfPages(), 1);
}

} // namespace
