#include "app/frame/autohidepinicon.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

constexpr int kPinIconSize = 16;

// An upright pin: a head, a collar across and a needle down.
void DrawUprightPanePin(QPainter& painter, const QColor& colour)
{
    painter.setPen(QPen(colour, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(5.5, 1.5, 5.0, 6.0));
    painter.drawLine(QPointF(9.0, 2.0), QPointF(9.0, 7.0));
    painter.drawLine(QPointF(3.0, 8.5), QPointF(13.0, 8.5));
    painter.drawLine(QPointF(8.0, 9.0), QPointF(8.0, 15.0));
}

} // namespace

QIcon PanePinIcon(const QWidget& widget, bool pinned)
{
    QPixmap pixmap(kPinIconSize, kPinIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!pinned) {
        // On its side, the needle to the left, as a pin lies that holds nothing.
        painter.translate(kPinIconSize, 0);
        painter.rotate(90);
    }
    DrawUprightPanePin(painter, widget.palette().color(QPalette::WindowText));
    painter.end();
    return QIcon(pixmap);
}
