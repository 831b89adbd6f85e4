/*
 * Computes a frame's place in the cascade without keeping any state: the caller passes nextIndex
 * back in for the following frame.
 */
#include "app/frame/itemviewplacement.h"

CascadePlace CascadedPlace(QSize wanted, QSize area, int index, int step)
{
    const QSize size = wanted.boundedTo(area);
    const auto fits = [&](int at) {
        const int offset = at * step;
        return offset + size.width() <= area.width() && offset + size.height() <= area.height();
    };
    // With a size of 400x300, an area of 480x400 and a step of 30, index 2 fits at (60, 60), but
    // index 3 would reach 490 across, so it starts again at 0 and the next index is 1. Index 0 is
    // taken without a test.
    const int at = index > 0 && fits(index) ? index : 0;
    return {QRect(QPoint(at * step, at * step), size), at + 1};
}
