/*
 * Lays out MDI subwindows inside a given rectangle, as equal bands or as a cascade. Both
 * arrangements walk the list in order and restore a window before they set its geometry. An empty
 * list leaves everything as it is.
 */
#include "app/frame/subwindowarrangement.h"

#include "app/frame/itemviewplacement.h"

#include <QMdiSubWindow>
#include <QStyle>

namespace {

void Restore(QMdiSubWindow& window)
{
    if (window.isMaximized() || window.isMinimized()) window.showNormal();
}

} // namespace

void TileSubWindows(const QList<QMdiSubWindow*>& windows, const QRect& area, Qt::Orientation bands)
{
    const auto count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = windows[i];
        Restore(*window);
        if (bands == Qt::Horizontal) {
            // Both edges are computed from the full height, so rounding leaves no gap: 100 pixels
            // for 3 windows give tops 0, 33 and 66 and heights 33, 33 and 34.
            const int top = area.height() * i / count;
            window->setGeometry(area.left(), area.top() + top, area.width(), area.height() * (i + 1) / count - top);
        } else {
            const int left = area.width() * i / count;
            window->setGeometry(area.left() + left, area.top(), area.width() * (i + 1) / count - left, area.height());
        }
    }
}

void CascadeSubWindows(const QList<QMdiSubWindow*>& windows, const QRect& area)
{
    int index = 0;
    for (QMdiSubWindow* window : windows) {
        Restore(*window);
        const int step = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        const CascadePlace place = CascadedPlace(window->size(), area.size(), index, step);
        // The placement hands back the index for the next window, so the loop carries it on
        // instead of counting for itself.
        index = place.nextIndex;
        window->setGeometry(place.geometry.translated(area.topLeft()));
        // Raised in list order, so a later window lies over the earlier ones.
        window->raise();
    }
}
