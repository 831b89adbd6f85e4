#pragma once

// How a tree list's rows fall onto printed pages. Plain arithmetic, so that
// the page breaks are tested without a printer.
namespace treelistpagination {

// The rows a page holds beyond those that fit: the title, the header, the
// footer and the margins around them.
inline constexpr int kReservedRows = 9;

// Printer pixels per screen pixel. A printer with fewer dots per inch than
// the screen gives a scale below 1, never 0; without a usable resolution on
// either side the pages are drawn at screen size.
double PrintScale(int printerDpi, int screenDpi);

// The rows of rowHeight screen pixels that fit on a page printableHeight
// printer pixels high at scale, less the reserved rows; at least 1.
int RowsPerPage(int printableHeight, double scale, int rowHeight);

// The pages of rowCount rows. An empty list still prints one page, with its
// title, header and footer, so the user sees that there was nothing to print.
int PageCount(int rowCount, int rowsPerPage);

// The rows of a page: the index of its first row and how many follow.
struct PageRows {
    int first = 0;
    int count = 0;
};
// The rows of page (counted from 1); none for a page past the last.
PageRows RowsOfPage(int page, int rowsPerPage, int rowCount);

} // namespace treelistpagination
