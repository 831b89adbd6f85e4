/*
 * Works out window rectangles from screen areas alone and touches no window. One function sizes
 * and centres a first window, the other recentres a remembered one only when no screen passes the
 * top edge test.
 */
#include "app/frame/windowplacement.h"

#include <algorithm>

namespace {

constexpr int kGrip = 64;

QRect CentredIn(const QRect& area, QSize size)
{
    QRect centred(QPoint(0, 0), size);
    centred.moveCenter(area.center());
    return centred;
}

bool ShowsTopEdge(const QRect& geometry, const QRect& screen)
{
    // One pixel high, so a window whose top lies above the screen fails even when the rest of it
    // shows.
    const QRect topEdge(geometry.left(), geometry.top(), geometry.width(), 1);
    return topEdge.intersected(screen).width() >= std::min(geometry.width(), kGrip);
}

} // namespace

FirstWindowPlacement FirstWindowPlacementFor(const QRect& available, int rowWidth, int widestWidth)
{
    const QSize room = available.size() - kWindowDecoration;
    const bool stacked = rowWidth > room.width();
    const QSize size(std::max(kFirstWindowSize.width(), stacked ? widestWidth : rowWidth), kFirstWindowSize.height());
    // With 1366 x 728 available the room is 1350 x 688; the height of 700 does not fit, so the
    // window is maximised.
    if (size.width() > room.width() || size.height() > room.height()) return {available, true, stacked};
    return {CentredIn(available, size), false, stacked};
}

QRect BringOnScreen(const QRect& geometry, std::span<const QRect> screens)
{
    if (screens.empty()) return geometry;
    if (std::ranges::any_of(screens, [&](const QRect& screen) { return ShowsTopEdge(geometry, screen); })) {
        return geometry;
    }
    const QRect& primary = screens.front();
    // Keeps the size at least 1 x 1 on a screen smaller than the decoration.
    const QSize room = (primary.size() - kWindowDecoration).expandedTo(QSize(1, 1));
    return CentredIn(primary, geometry.size().boundedTo(room));
}
