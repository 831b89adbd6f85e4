#pragma once

#include <QRect>
#include <QSize>

// Where a new item view frame opens when it does not open maximised.
struct CascadePlace {
    QRect geometry;
    // The cascade index of the frame after this one.
    int nextIndex = 0;
};

// The frame is as large as it asks to be but no larger than the area, and
// lies one step further right and down than the frame opened before it; one
// that would reach past the area's right or bottom edge starts the cascade
// again at the top left corner.
CascadePlace CascadedPlace(QSize wanted, QSize area, int index, int step);
