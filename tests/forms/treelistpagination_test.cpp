/*
 * Checks the arithmetic that splits a printed list into pages. The ratio of printer to screen
 * resolution scales the row height, which gives the rows a page can take; that number then feeds
 * both the page count and the span of rows on a given page, as the last test runs them in turn.
 * Pages count from 1 and rows from 0.
 */
#include "forms/treelistpagination.h"

#include <gtest/gtest.h>

namespace {

using namespace treelistpagination;

TEST(TreeListPagination, ScaleIsTheRealRatioOfTheResolutions)
{
    EXPECT_DOUBLE_EQ(PrintScale(600, 96), 6.25);
    EXPECT_DOUBLE_EQ(PrintScale(72, 96), 0.75);
    EXPECT_DOUBLE_EQ(PrintScale(96, 96), 1.0);
    EXPECT_DOUBLE_EQ(PrintScale(0, 96), 1.0);
    EXPECT_DOUBLE_EQ(PrintScale(600, 0), 1.0);
}

TEST(TreeListPagination, RowsPerPageLeaveRoomForTitleHeaderAndFooter)
{
    struct Case {
        int printableHeight;
        double scale;
        int rowHeight;
        int rowsPerPage;
    };
    // At 600 over 96 dpi a row of 16 becomes 16 x 6.25 = 100 printer pixels, so 6000 / 100 = 60
    // rows fit and 60 - 9 = 51 are left. At 0.75 the row is 12 pixels and 720 / 12 gives the same
    // 60.
    const Case cases[] = {
        {1900, 1.0, 100, 10},   // 19 rows fit, 9 reserved
        {1999, 1.0, 100, 10},   // a part row does not count
        {6000, 6.25, 16, 51},   // 600 dpi over 96: 60 rows fit
        {720, 0.75, 16, 51},    // a printer below the screen's resolution
        {800, 1.0, 100, 1},     // fewer rows fit than are reserved
        {5, 1.0, 16, 1},        // a tiny printable height
        {0, 1.0, 16, 1},
        {1000, 1.0, 0, 1},      // no row height (an empty list)
        {1000, 0.0, 16, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowsPerPage(c.printableHeight, c.scale, c.rowHeight), c.rowsPerPage)
            << c.printableHeight << " px, scale " << c.scale << ", row " << c.rowHeight;
    }
}

TEST(TreeListPagination, PagesAreRoundedUpAndAnEmptyListHasOne)
{
    EXPECT_EQ(PageCount(25, 10), 3);
    EXPECT_EQ(PageCount(30, 10), 3);
    EXPECT_EQ(PageCount(31, 10), 4);
    EXPECT_EQ(PageCount(1, 10), 1);
    EXPECT_EQ(PageCount(0, 10), 1);
    EXPECT_EQ(PageCount(3, 0), 3);  // never a division by zero
}

TEST(TreeListPagination, EachPageTakesItsRowsAndTheLastTheRest)
{
    struct Case {
        int page;
        int first;
        int count;
    };
    // Page 3 starts at (3 - 1) x 10 = 20 and has 25 - 20 = 5 rows left. Page 4 lies past the end
    // and starts at the row count with nothing on it.
    const Case cases[] = {{1, 0, 10}, {2, 10, 10}, {3, 20, 5}, {4, 25, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        const PageRows rows = RowsOfPage(c.page, 10, 25);
        EXPECT_EQ(rows.first, c.first) << "page " << c.page;
        EXPECT_EQ(rows.count, c.count) << "page " << c.page;
    }
    EXPECT_EQ(RowsOfPage(1, 10, 0).count, 0);
}

TEST(TreeListPagination, EveryRowIsOnExactlyOnePage)
{
    const int rowCount = 47;
    const int perPage = RowsPerPage(1500, 1.0, 50);  // 30 fit, 21 per page
    const int pages = PageCount(rowCount, perPage);
    int next = 0;
    for (int page = 1; page <= pages; ++page) {
        const PageRows rows = RowsOfPage(page, perPage, rowCount);
        // A page must begin where the one before ended; with the sum below, 21 + 21 + 5 = 47, no
        // row is skipped or repeated.
        EXPECT_EQ(rows.first, next);
        EXPECT_GT(rows.count, 0);
        next += rows.count;
    }
    EXPECT_EQ(next, rowCount);
}

} // namespace
