/*
 * Draws the pictures and cells of the class list and picks the cell colours. MakeImages paints
 * five small pixmaps when a list is made, and painting later looks them up by their ClassListImage
 * value. What to draw is asked of rows_: whether the row is a role, or which picture and text the
 * cell has, and DrawCell returns false when it has drawn nothing. GetCellColors puts the look of a
 * multiple selection ahead of the look rows_ reports.
 */
#include "forms/classform/classtreelist.h"

#include <QPainter>
#include <QPolygon>

namespace {

constexpr int kClassImageSize = 16;
// The 16 pixels of a picture and a gap of 4.
constexpr int kClassTextOffset = 20;

const QColor kClassShading(234, 234, 234);
const QColor kClassInheritedText(128, 128, 128);
const QColor kClassInheritedCurrent(192, 192, 192);

QPixmap ClassImageCanvas()
{
    QPixmap pixmap(kClassImageSize, kClassImageSize);
    // A new pixmap's content is undefined until it is filled; transparent lets the cell's
    // background show around the drawing.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap ClassCheckBoxImage(bool ticked)
{
    QPixmap pixmap = ClassImageCanvas();
    QPainter painter(&pixmap);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(Qt::white);
    // With its one-pixel outline the box covers pixels 2 to 13, leaving two clear on each side.
    painter.drawRect(2, 2, 11, 11);
    if (ticked) {
        painter.setPen(QPen(QColor(0, 0, 0), 2));
        painter.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 4)}));
    }
    return pixmap;
}

// One dot for a single value, a stack of three for many.
QPixmap ClassMultiplicityImage(bool single)
{
    QPixmap pixmap = ClassImageCanvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 64, 160));
    if (single) {
        painter.drawEllipse(QPoint(8, 8), 4, 4);
    } else {
        // Centres at 4, 8 and 12 with radius 2 give three dots side by side that just touch, from
        // x 2 to 14.
        for (const int x : {4, 8, 12}) painter.drawEllipse(QPoint(x, 8), 2, 2);
    }
    return pixmap;
}

QPixmap ClassRoleMarkerImage()
{
    QPixmap pixmap = ClassImageCanvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(96, 48, 0));
    painter.setBrush(QColor(230, 150, 40));
    painter.drawPolygon(QPolygon({QPoint(8, 2), QPoint(14, 8), QPoint(8, 14), QPoint(2, 8)}));
    return pixmap;
}

void DrawClassCellText(QPainter& painter, const QRect& area, const std::wstring& text)
{
    const QString shown = QString::fromStdWString(text);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(shown, Qt::ElideRight, area.width()));
}

} // namespace

std::array<QPixmap, 5> CClassTreeList::MakeImages()
{
    // The order must match the values of ClassListImage, since Image uses the value as the index.
    return {ClassCheckBoxImage(false), ClassCheckBoxImage(true), ClassMultiplicityImage(true),
            ClassMultiplicityImage(false), ClassRoleMarkerImage()};
}

void CClassTreeList::DrawPictureCell(QPainter& painter, const QRect& textRect,
                                     const ClassRows::PaintedCell& cell) const
{
    painter.drawPixmap(textRect.left(), textRect.top(), Image(static_cast<ClassListImage>(cell.image)));
    const QRect textArea = textRect.adjusted(kClassTextOffset, 1, 0, 0);
    DrawClassCellText(painter, textArea, cell.text);
}

// The check columns show "True"/"False" while their cell text stays "1"/"0";
// a role's name leaves room for its marker at the right.
bool CClassTreeList::DrawCell(QPainter& painter, int columnId, const QRect& textRect, const CTreeItem& item)
{
    if (columnId == CCSClassAttribute::ColumnName) {
        if (!rows_.IsRoleRow(&item)) return false;
        // In a text rectangle running from 0 to 99 the marker starts at 83 and the name's area
        // ends at 83, so a longer name is elided there.
        painter.drawPixmap(textRect.right() - kClassImageSize, textRect.top(), Image(kImageRoleMarker));
        DrawClassCellText(painter, textRect.adjusted(0, 0, -kClassImageSize, 0), rows_.CellText(item, columnId));
        return true;
    }
    const std::optional<ClassRows::PaintedCell> cell = rows_.PaintedCellOf(item, columnId);
    if (!cell) return false;
    DrawPictureCell(painter, textRect, *cell);
    return true;
}

// Of several selected rows, those that are not current show their selection.
int CClassTreeList::GetCellColors(const CTreeItem& item, int columnId, bool isCurrent, bool, QColor& background,
                                  QColor& text, QColor&)
{
    // Skipped while a single row is selected. A row that takes this branch returns early and so
    // shows neither shading nor the inherited colours.
    if (!isCurrent && &item != CurrentItem() && selectionModel()->selectedRows().size() > 1 &&
        selectionModel()->isSelected(IndexOf(&item))) {
        background = palette().color(QPalette::Active, QPalette::Highlight).lighter(170);
        return 0;
    }
    switch (rows_.CellLook(item, columnId, isCurrent)) {
    // Leaves the colours as the caller passed them in.
    case ClassCellLook::Normal: break;
    case ClassCellLook::Shaded: background = kClassShading; break;
    case ClassCellLook::Inherited: text = kClassInheritedText; break;
    case ClassCellLook::InheritedCurrent:
        background = kClassInheritedCurrent;
        text = Qt::black;
        break;
    }
    return 0;
}
