#include "app/frame/autohidetab.h"

#include <QEnterEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int kTabTextMargin = 8;
constexpr int kTabDepthMargin = 4;

} // namespace

AutoHideTab::AutoHideTab(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setText(caption);
    setToolTip(caption);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void AutoHideTab::SetVertical(bool vertical)
{
    vertical_ = vertical;
    updateGeometry();
    update();
}

QSize AutoHideTab::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const QSize along(metrics.horizontalAdvance(text()) + 2 * kTabTextMargin, metrics.height() + 2 * kTabDepthMargin);
    return vertical_ ? along.transposed() : along;
}

void AutoHideTab::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() || isChecked() ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawPrimitive(QStyle::PE_PanelButtonCommand, option);
    painter.setPen(palette().color(QPalette::ButtonText));
    QRect textRect = rect();
    if (vertical_) {
        // Read from the bottom up, as the captions of a left or right edge are.
        painter.translate(0, height());
        painter.rotate(-90);
        textRect = QRect(0, 0, height(), width());
    }
    painter.drawText(textRect, Qt::AlignCenter, text());
}

void AutoHideTab::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    emit pointerEntered();
}

void AutoHideTab::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    emit pointerLeft();
}
