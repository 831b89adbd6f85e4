/*
 * Draws the cells of a tree list and measures them for column sizing. paint works out whether the
 * cell is current or highlighted and hands over to PaintCell, which settles the colours, paints
 * the indent, fills the label, and then draws the text and the grid. The label rectangle returned
 * by PaintIndent is what the later steps work in. sizeHint repeats the same indent sums without
 * painting, so a change to one must be made in the other.
 */
#include "forms/treelistdelegate.h"

#include "forms/treelist.h"
#include "forms/treelistgeometry.h"
#include "shell/rowtext.h"

#include <QPainter>
#include <QString>

namespace {

// The cell's text as a row shows it: one line, of a bounded length, so that
// neither painting nor sizing a cell lays out a whole long description.
QString CellRowText(const std::wstring& text) { return QString::fromStdWString(RowText(text)); }

// The 9 x 9 expand box left of the label at h, with its minus bar, and the
// plus's vertical bar while the item is collapsed.
void PaintExpandBox(QPainter& painter, int h, int top, bool collapsed)
{
    // Both edges are drawn, so with h 40 and top 0 the box covers x 24 to 32 and y 4 to 12. The
    // minus bar runs from 26 to 30 at y 8, and the vertical bar crosses it at x 28.
    const int left = h - 16;
    const int right = h - 8;
    const int boxTop = top + 4;
    const int boxBottom = top + 12;
    painter.drawLine(left, boxTop, right, boxTop);
    painter.drawLine(left, boxBottom, right, boxBottom);
    painter.drawLine(left, boxTop, left, boxBottom);
    painter.drawLine(right, boxTop, right, boxBottom);
    painter.drawLine(h - 14, top + 8, h - 10, top + 8);
    if (collapsed) painter.drawLine(h - 12, top + 6, h - 12, top + 10);
}

} // namespace

TreeListDelegate::TreeListDelegate(CTreeList& list) : QStyledItemDelegate(&list), list_(list) {}

void TreeListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int columnId = index.column();
    if (list_.IsFiller(columnId)) return;
    const CTreeItem* item = list_.ItemAt(index);
    if (item == nullptr) return;
    // The test for a column of at least 0 matters because a column that is not shown also maps to
    // a negative list column, which would otherwise match when no cell is current.
    const bool isCurrent =
        item == list_.CurrentItem() && list_.GetCurrentColumn() >= 0 &&
        list_.ListColumnOfColumnId(columnId) == list_.GetCurrentColumn();
    PaintCell(*painter, option.rect, *item, columnId, isCurrent, item == list_.HighlightedItem());
}

QSize TreeListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The width fits the painted text, for a double click on a header divider.
    const int height = TreeListRowHeight(option.fontMetrics);
    const int columnId = index.column();
    const CTreeItem* item = list_.ItemAt(index);
    if (item == nullptr || list_.IsFiller(columnId)) return {0, height};
    // Only the left edge of this zero-width rectangle is used: it gives the label's offset within
    // a cell that starts at 0.
    const QRect label = LabelRect(QRect(0, 0, 0, height), columnId);
    int left = label.left();
    if (columnId == 0 && list_.TreeMode()) {
        left += item->depth * kTreeIndent + (list_.ImageIndent() ? kImageIndentLabel : kLabelAfterBox);
    }
    const QString text = CellRowText(list_.GetDisplayText(*item, list_.ListColumnOfColumnId(columnId)));
    return {left + 2 * kTextMargin + option.fontMetrics.horizontalAdvance(text) + 1, height};
}

void TreeListDelegate::PaintCell(QPainter& painter, const QRect& bounds, const CTreeItem& item, int columnId,
                                 bool isCurrent, bool highlighted) const
{
    // Returning here leaves a dead row without background, text or grid lines.
    if (!list_.RowSource().IsLive(item)) return;
    // The steps below change the pen; save and restore keep that from reaching the next cell or
    // the caller's own drawing.
    painter.save();
    const CellColors colours = ColoursOf(item, columnId, isCurrent, highlighted);
    const QRect label = PaintIndent(painter, bounds, item, columnId, colours.line);
    painter.fillRect(label, colours.background);
    PaintText(painter, label.adjusted(kTextMargin, 0, 0, 0), item, columnId, colours.text);
    PaintGrid(painter, bounds, label, columnId);
    painter.restore();
}

TreeListDelegate::CellColors TreeListDelegate::ColoursOf(const CTreeItem& item, int columnId, bool isCurrent,
                                                         bool highlighted) const
{
    CellColors colours;
    list_.BaseCellColors(isCurrent, colours.background, colours.text);
    // The hook receives the base colours and may replace them. The highlight comes afterwards and
    // overrides its background and text, but not its line colour.
    list_.GetCellColors(item, columnId, isCurrent, list_.IsActive(), colours.background, colours.text, colours.line);
    if (highlighted) {
        colours.background = list_.palette().color(QPalette::Active, QPalette::Highlight);
        colours.text = list_.palette().color(QPalette::Active, QPalette::HighlightedText);
    }
    return colours;
}

QRect TreeListDelegate::PaintIndent(QPainter& painter, const QRect& bounds, const CTreeItem& item, int columnId,
                                    const QColor& line) const
{
    QRect label = LabelRect(bounds, columnId);
    // Taken before the label's left edge moves, since both the new edge and the expand box are
    // measured from it.
    const int h = item.depth * kTreeIndent + label.left();
    const bool treeColumn = columnId == 0 && list_.TreeMode();
    if (treeColumn) label.setLeft(h + (list_.ImageIndent() ? kImageIndentLabel : kLabelAfterBox));
    // The strip left of the label gets the plain base colour, so the cell's own background covers
    // the label alone. With bounds starting at 100 and the label at 140, the strip is 40 pixels
    // wide.
    if (label.left() > bounds.left()) {
        painter.fillRect(QRect(bounds.left(), bounds.top(), label.left() - bounds.left(), bounds.height()),
                         list_.palette().color(QPalette::Active, QPalette::Base));
    }
    if (treeColumn && item.HasChildren()) {
        painter.setPen(line);
        PaintExpandBox(painter, h, bounds.top(), !item.expanded);
    }
    return label;
}

void TreeListDelegate::PaintText(QPainter& painter, const QRect& textArea, const CTreeItem& item, int columnId,
                                 const QColor& text) const
{
    painter.setPen(text);
    // The pen is set first so that the hook starts with the cell's text colour. A true result
    // means that the hook has drawn the cell and the default text is skipped.
    if (list_.DrawCell(painter, columnId, textArea, item)) return;
    const QString shown = CellRowText(list_.GetDisplayText(item, list_.ListColumnOfColumnId(columnId)));
    const QString fitted = painter.fontMetrics().elidedText(shown, Qt::ElideRight, textArea.width());
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fitted);
}

void TreeListDelegate::PaintGrid(QPainter& painter, const QRect& bounds, const QRect& label, int columnId) const
{
    painter.setPen(QColor(192, 192, 192));
    painter.drawLine(bounds.left(), bounds.bottom(), bounds.right(), bounds.bottom());
    painter.drawLine(bounds.right(), bounds.top(), bounds.right(), bounds.bottom());
    // Column 0 also gets a black line at the label's right edge, drawn last so that it covers the
    // grey one where they meet.
    if (columnId != 0) return;
    painter.setPen(Qt::black);
    painter.drawLine(label.right(), bounds.top(), label.right(), bounds.bottom());
}
