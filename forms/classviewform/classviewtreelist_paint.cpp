/*
 * Paints what the class view list adds to its cells: an icon beside the name, a mark and a digit
 * for the multiplicity, and a grey fill for cells that cannot be edited. DrawCell picks the image
 * through rows_ and leaves the shapes to PaintClassViewImage, which draws them with QPainter
 * instead of loading pictures.
 */
#include "forms/classviewform/classviewtreelist.h"

#include "viewsunits/csclassviewattribute.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kClassViewImageSize = 16;
// The fill of a cell that cannot be edited, unless it is the current cell.
const QColor kClassViewShade(234, 234, 234);

// The list's small images, drawn: an attribute's tag, a node's box of rows,
// a reference's arrow, and the multiplicity marks "1" and "n".
void PaintClassViewImage(QPainter& painter, const QRect& box, ClassViewImage image)
{
    // Pen, brush and antialiasing are changed below; without the save and restore they would carry
    // over into the cells painted next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A 16 by 16 box leaves a 10 by 10 shape, and the attribute's tag shrinks further to 8 by 6.
    // The box is as high as the row, so a taller row stretches the shape.
    const QRect inner = box.adjusted(3, 3, -3, -3);
    switch (image) {
    case kCvImageAttribute:
        painter.setPen(QColor(40, 90, 160));
        painter.setBrush(QColor(200, 220, 245));
        painter.drawRect(inner.adjusted(1, 2, -1, -2));
        break;
    case kCvImageNode:
        painter.setPen(QColor(30, 110, 50));
        painter.setBrush(QColor(205, 235, 205));
        painter.drawRect(inner);
        painter.drawLine(inner.left(), inner.center().y(), inner.right(), inner.center().y());
        break;
    case kCvImageReference: {
        painter.setPen(QPen(QColor(150, 80, 20), 1.5));
        QPainterPath arrow;
        arrow.moveTo(inner.left(), inner.bottom());
        arrow.lineTo(inner.right(), inner.top());
        // A second subpath for the arrowhead: two strokes of 4 pixels meeting at the tip where the
        // shaft ends.
        arrow.moveTo(inner.right() - 4, inner.top());
        arrow.lineTo(inner.right(), inner.top());
        arrow.lineTo(inner.right(), inner.top() + 4);
        painter.drawPath(arrow);
        break;
    }
    case kCvImageOne:
    case kCvImageMany:
        painter.setPen(QColor(90, 90, 90));
        painter.setBrush(image == kCvImageMany ? QColor(255, 225, 160) : QColor(235, 235, 235));
        painter.drawEllipse(inner);
        break;
    }
    painter.restore();
}

} // namespace

// Returns true just where the cell's text has been drawn here too, which is the multiplicity
// column; a name cell gets its icon and still returns false.
bool CClassViewTreeList::DrawCell(QPainter& painter, int columnId, const QRect& textRect, const CTreeItem& item)
{
    const CCSClassViewAttribute* attribute = rows_.AttributeOf(item);
    if (attribute == nullptr) return false;
    if (columnId == kCvName) {
        // The icon lies left of the text: with the text starting at x = 40 it covers 24 to 39, the
        // room that SetImageIndent in the constructor asks for.
        const QRect box(textRect.left() - kClassViewImageSize, textRect.top(), kClassViewImageSize,
                        textRect.height());
        PaintClassViewImage(painter, box, rows_.NameImage(*attribute));
        return false;
    }
    if (columnId != kCvMultiplicity) return false;
    const ClassViewImage image = rows_.MultiplicityImage(*attribute);
    PaintClassViewImage(painter, QRect(textRect.left(), textRect.top(), kClassViewImageSize, textRect.height()),
                        image);
    // 20 pixels are the 16 of the image and a gap of 4.
    const QRect text = textRect.adjusted(20, 1, 0, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, image == kCvImageMany ? QStringLiteral("n")
                                                                                   : QStringLiteral("1"));
    return true;
}

int CClassViewTreeList::GetCellColors(const CTreeItem& item, int columnId, bool isCurrent, bool, QColor& background,
                                      QColor&, QColor&)
{
    // Leaving background untouched keeps the caller's colour, so the current cell still stands out
    // when it is not editable.
    if (!isCurrent && rows_.IsCellShaded(item, columnId)) background = kClassViewShade;
    return 0;
}
