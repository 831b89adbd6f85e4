/*
 * Splits a list's rows into printed pages by pure arithmetic. Zero or negative sizes fall back to
 * usable values, so no division by zero occurs.
 */
#include "forms/treelistpagination.h"

#include <algorithm>
#include <cmath>

namespace treelistpagination {

double PrintScale(int printerDpi, int screenDpi)
{
    if (printerDpi <= 0 || screenDpi <= 0) return 1.0;
    return static_cast<double>(printerDpi) / static_cast<double>(screenDpi);
}

int RowsPerPage(int printableHeight, double scale, int rowHeight)
{
    const double printedRowHeight = scale * rowHeight;
    if (printedRowHeight <= 0.0) return 1;
    const int fitting = static_cast<int>(std::floor(printableHeight / printedRowHeight));
    // Height 1000, scale 2 and rows of 20 fit 25, which leaves 16.
    return std::max(1, fitting - kReservedRows);
}

int PageCount(int rowCount, int rowsPerPage)
{
    const int perPage = std::max(1, rowsPerPage);
    if (rowCount <= 0) return 1;
    // Rounds up: 33 rows at 16 per page make 3 pages.
    return (rowCount + perPage - 1) / perPage;
}

PageRows RowsOfPage(int page, int rowsPerPage, int rowCount)
{
    const int perPage = std::max(1, rowsPerPage);
    if (page < 1) return {};
    const long long first = static_cast<long long>(page - 1) * perPage;
    // Clamped to rowCount, so that the caller's subspan starts within the rows even past the last
    // page.
    if (first >= rowCount) return {static_cast<int>(std::min<long long>(first, rowCount)), 0};
    return {static_cast<int>(first), std::min(perPage, rowCount - static_cast<int>(first))};
}

} // namespace treelistpagination
