/*
 * Gives a tree view cell borders by swapping in a delegate that paints each item as usual and then
 * adds two lines.
 */
#include "dialogs/listgridlines.h"

#include <QColor>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace {

const QColor kGridLineColour(192, 192, 192);

class GridLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base paints first, since its background would otherwise cover the lines.
        QStyledItemDelegate::paint(painter, option, index);
        const QRect cell = option.rect;
        painter->save();
        painter->setPen(kGridLineColour);
        // QRect's right and bottom edges are inclusive: a cell at left 0 with width 100 gets its
        // line at x = 99, inside the cell.
        painter->drawLine(cell.topRight(), cell.bottomRight());
        painter->drawLine(cell.bottomLeft(), cell.bottomRight());
        painter->restore();
    }
};

} // namespace

void DrawListGridLines(QTreeView& list)
{
    // The view does not own its delegate, so the list is made its parent to delete it.
    list.setItemDelegate(new GridLineDelegate(&list));
}
