/*
 * Draws one class box of the inheritance diagram from a record. The constructor copies what
 * painting needs (key, name, marker) and turns twips into pixels, so the item holds no pointer to
 * the record and a changed record shows only through a new item. Painting lets the base class fill
 * the box, then lays the name and the marker over it, and AsNodeItem tells these boxes from other
 * scene items by their type number.
 */
#include "app/workspace/inheritance/inheritancenodeitem.h"

#include "search/inheritance/twips.h"
#include "shell/qstringwide.h"

#include <QPainter>

namespace {

constexpr double kNodeMarkerPixels = 8;
constexpr double kNodeMarkerMarginPixels = 4;
constexpr double kNodeTextIndentPixels = 4;

} // namespace

InheritanceNodeItem::InheritanceNodeItem(const InheritanceRecord& record, int dotsPerInch)
    : QGraphicsRectItem(0, 0, TwipsToPixels(record.width, dotsPerInch), TwipsToPixels(record.height, dotsPerInch)),
      key_(record.Key()),
      text_(ToQString(record.ClassName())),
      marker_(record.marker)
{
    setPos(TwipsToPixels(record.left, dotsPerInch), TwipsToPixels(record.top, dotsPerInch));
    setBrush(QColor(record.colour.red, record.colour.green, record.colour.blue));
    // Width 0 makes a cosmetic pen: one pixel wide at whatever zoom.
    setPen(QPen(Qt::black, 0));
    setFlag(ItemIsSelectable);
}

void InheritanceNodeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QGraphicsRectItem::paint(painter, option, widget);
    painter->setPen(Qt::black);
    const QRectF textRect = rect().adjusted(kNodeTextIndentPixels, 0, 0, 0);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
    if (marker_ != NodeMarker::None) PaintMarker(*painter);
}

// A boxed plus while the subclasses are hidden, a boxed minus once shown.
void InheritanceNodeItem::PaintMarker(QPainter& painter) const
{
    // Measured from the right edge: in a box 100 pixels wide the marker spans 88 to 96, leaving 4
    // free.
    const QRectF box(rect().right() - kNodeMarkerMarginPixels - kNodeMarkerPixels,
                     rect().center().y() - kNodeMarkerPixels / 2, kNodeMarkerPixels, kNodeMarkerPixels);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    const QPointF centre = box.center();
    // 8 / 2 - 2 gives 2, so each stroke is 4 pixels long and stops 2 short of the frame.
    const double arm = kNodeMarkerPixels / 2 - 2;
    painter.drawLine(QPointF(centre.x() - arm, centre.y()), QPointF(centre.x() + arm, centre.y()));
    if (marker_ == NodeMarker::Collapsed) {
        painter.drawLine(QPointF(centre.x(), centre.y() - arm), QPointF(centre.x(), centre.y() + arm));
    }
}

InheritanceNodeItem* AsNodeItem(QGraphicsItem* item)
{
    return item != nullptr && item->type() == InheritanceNodeItem::Type ? static_cast<InheritanceNodeItem*>(item)
                                                                          : nullptr;
}
