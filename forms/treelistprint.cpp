#include "forms/treelist.h"
#include "forms/treelistdelegate.h"
#include "forms/treelistpagination.h"
#include "platform/format.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <climits>
#include <span>
#include <vector>

namespace {

namespace tp = treelistpagination;

// A column as printed: its id, left edge and width in screen pixels.
struct PrintedColumn {
    int columnId = 0;
    int x = 0;
    int width = 0;
};

constexpr int kHeaderTextIndent = 2;

// The columns from the tree column onward in display order, side by side
// from the left edge. A column that fixed-column scrolling placed before the
// tree column is scrolled out of sight on the screen and stays off the page;
// the filler shows nothing.
std::vector<PrintedColumn> PrintedColumns(const QHeaderView& header, const CTreeList& list)
{
    std::vector<PrintedColumn> columns;
    bool treeColumnReached = false;
    int x = 0;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int columnId = header.logicalIndex(visual);
        treeColumnReached = treeColumnReached || columnId == 0;
        if (!treeColumnReached || header.isSectionHidden(columnId) || list.IsFiller(columnId)) continue;
        const int width = header.sectionSize(columnId);
        columns.push_back({columnId, x, width});
        x += width;
    }
    return columns;
}

// The list's font at its screen size in pixels, which the page's scale then
// takes to the printer, as every other length on the page.
QFont ScreenSizedFont(const QWidget& list)
{
    QFont font = list.font();
    font.setPixelSize(QFontInfo(list.font()).pixelSize());
    return font;
}

// The height of the first row; an empty list prints its title, header and
// footer in the height of a line of its font.
int PrintRowHeight(const CTreeList& list)
{
    const int rowHeight = list.sizeHintForRow(0);
    return rowHeight > 0 ? rowHeight : list.fontMetrics().height();
}

// The header texts left-aligned in the second row height, and a line under
// them as long as the printed columns.
void PrintHeader(QPainter& painter, const std::vector<PrintedColumn>& columns, const QHeaderView& header,
                 int rowHeight)
{
    for (const PrintedColumn& column : columns) {
        const QString text = header.model()->headerData(column.columnId, Qt::Horizontal).toString();
        painter.drawText(QRect(column.x + kHeaderTextIndent, rowHeight, column.width - kHeaderTextIndent, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    const int printedWidth = columns.empty() ? 0 : columns.back().x + columns.back().width;
    painter.drawLine(0, 2 * rowHeight, printedWidth, 2 * rowHeight);
}

// The rows of a page and what marks them on the screen.
struct PageContent {
    std::span<CTreeItem* const> rows;
    const CTreeItem* current = nullptr;
    int currentColumnId = -1;
    const CTreeItem* highlighted = nullptr;
};

// The page's rows below the header, each cell painted as on the screen.
void PrintRows(QPainter& painter, const TreeListDelegate& delegate, const std::vector<PrintedColumn>& columns,
               const PageContent& content, int rowHeight)
{
    int top = 2 * rowHeight;
    for (const CTreeItem* item : content.rows) {
        for (const PrintedColumn& column : columns) {
            const bool isCurrent = item == content.current && column.columnId == content.currentColumnId;
            delegate.PaintCell(painter, QRect(column.x, top, column.width, rowHeight), *item, column.columnId,
                               isCurrent, item == content.highlighted);
        }
        top += rowHeight;
    }
}

int FirstPageOfRange(const QPrinter& printer)
{
    return std::max(1, printer.fromPage());
}

int LastPageOfRange(const QPrinter& printer)
{
    return printer.toPage() > 0 ? printer.toPage() : INT_MAX;
}

} // namespace

void CTreeList::PreparePrinting(QPrinter& printer, int page, TreeListPrintState& state)
{
    state.continuePrinting = true;
    if (page == FirstPageOfRange(printer) && state.pageCount == 0) {
        scrollToTop();
        state.rowHeight = PrintRowHeight(*this);
        state.scale = tp::PrintScale(printer.logicalDpiY(), logicalDpiY());
        state.rowsPerPage = tp::RowsPerPage(printer.height(), state.scale, state.rowHeight);
        state.pageCount = tp::PageCount(static_cast<int>(VisibleRows().size()), state.rowsPerPage);
    }
    // A range that starts past the last page prints nothing rather than an
    // empty page numbered beyond the count.
    if (state.pageCount > 0 && page > state.pageCount) state.continuePrinting = false;
}

void CTreeList::PrintPage(QPainter& painter, QPrinter& printer, int page, const TreeListPrintState& state,
                          const std::wstring& title)
{
    painter.save();
    painter.scale(state.scale, state.scale);
    painter.setFont(ScreenSizedFont(*this));
    painter.setPen(Qt::black);
    const int pageWidth = static_cast<int>(printer.width() / state.scale);
    const int pageHeight = static_cast<int>(printer.height() / state.scale);
    const int rowHeight = state.rowHeight;

    painter.drawText(QRect(0, 0, pageWidth, rowHeight), Qt::AlignCenter | Qt::TextSingleLine,
                     QString::fromStdWString(title));
    painter.drawLine(0, rowHeight, pageWidth, rowHeight);

    const std::vector<PrintedColumn> columns = PrintedColumns(*header(), *this);
    PrintHeader(painter, columns, *header(), rowHeight);

    const std::vector<CTreeItem*> rows = VisibleRows();
    const tp::PageRows pageRows = tp::RowsOfPage(page, state.rowsPerPage, static_cast<int>(rows.size()));
    const PageContent content{std::span<CTreeItem* const>(rows).subspan(static_cast<std::size_t>(pageRows.first),
                                                                        static_cast<std::size_t>(pageRows.count)),
                              CurrentItem(), currentColumnId_, HighlightedItem()};
    PrintRows(painter, *delegate_, columns, content, rowHeight);

    const std::wstring footer = vx::Format(L"Page %d of %d", page, state.pageCount);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, pageHeight - 3 * rowHeight, pageWidth, rowHeight), Qt::AlignCenter | Qt::TextSingleLine,
                     QString::fromStdWString(footer));
    painter.restore();
}

void CTreeList::Print(QPrinter& printer, const std::wstring& title)
{
    QPainter painter(&printer);
    if (!painter.isActive()) return;
    TreeListPrintState state;
    const int firstPage = FirstPageOfRange(printer);
    const int lastPage = LastPageOfRange(printer);
    for (int page = firstPage; page <= lastPage; ++page) {
        PreparePrinting(printer, page, state);
        if (!state.continuePrinting) break;
        if (page != firstPage) printer.newPage();
        PrintPage(painter, printer, page, state, title);
    }
}
