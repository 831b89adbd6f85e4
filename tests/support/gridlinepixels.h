#pragma once

#include <QAbstractItemView>
#include <QColor>
#include <QImage>
#include <QItemSelectionModel>
#include <QModelIndex>
#include <QRect>

namespace vxtest {

// Whether the list, shown, closes its cells with grid lines: a cell of the
// first column of a row that is neither selected nor current shows no
// background on its right edge and its bottom edge. False when the list has
// no such row.
inline bool DrawsGridLines(QAbstractItemView& list)
{
    const QAbstractItemModel& model = *list.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex cell = model.index(row, 0);
        if (cell == list.currentIndex() || list.selectionModel()->isRowSelected(row, QModelIndex())) continue;
        const QRect rect = list.visualRect(cell);
        if (!list.viewport()->rect().contains(rect)) return false;
        const QImage shown = list.viewport()->grab().toImage();
        const QColor background = list.palette().color(QPalette::Base);
        return shown.pixelColor(rect.right(), rect.center().y()) != background &&
               shown.pixelColor(rect.center().x(), rect.bottom()) != background;
    }
    return false;
}

} // namespace vxtest
