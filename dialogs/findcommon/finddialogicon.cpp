#include "dialogs/findcommon/finddialogicon.h"

#include <QDialog>
#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace {

constexpr int kFindIconSize = 16;
constexpr QRgb kFindIconRim = 0x2f4f7f;
constexpr QRgb kFindIconGlass = 0xcfe3f7;

QIcon PaintFindIcon()
{
    QPixmap pixmap(kFindIconSize, kFindIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(kFindIconRim), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(10, 10, 14, 14);
    painter.setPen(QPen(QColor(kFindIconRim), 1.5));
    painter.setBrush(QColor(kFindIconGlass));
    painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    return QIcon(pixmap);
}

} // namespace

QIcon FindDialogIcon()
{
    static const QIcon icon = PaintFindIcon();
    return icon;
}

void SetUpFindDialogFrame(QDialog& dialog)
{
    dialog.setWindowIcon(FindDialogIcon());
    dialog.setSizeGripEnabled(true);
}
