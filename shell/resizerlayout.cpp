#include "shell/resizerlayout.h"

#include <algorithm>
#include <limits>

namespace {

// One direction of a child: its near and far edge.
struct Span {
    int nearEdge = 0;
    int farEdge = 0;
};

// What a flag word of one direction says; the vertical flags are the
// horizontal ones shifted by three bits.
struct SpanFlags {
    bool keepSize = false;
    bool keepNear = false;
    bool moveFar = false;
};

SpanFlags HorizontalFlags(std::uint32_t flags)
{
    using namespace ResizerLayout;
    return {(flags & KeepWidth) != 0, (flags & KeepLeft) != 0, (flags & MoveRight) != 0};
}

SpanFlags VerticalFlags(std::uint32_t flags)
{
    using namespace ResizerLayout;
    return {(flags & KeepHeight) != 0, (flags & KeepTop) != 0, (flags & MoveBottom) != 0};
}

// Truncated toward zero, as the dialogs have always placed their children;
// clamped so that no factor makes the conversion undefined.
int Scale(int value, double factor)
{
    const double scaled = static_cast<double>(value) * factor;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(scaled, lowest, highest));
}

Span Place(Span registered, SpanFlags flags, int initialSize, int currentSize)
{
    if (initialSize <= 0) return registered;
    const int change = currentSize - initialSize;
    const double factor = static_cast<double>(currentSize) / static_cast<double>(initialSize);
    Span placed;
    if (flags.keepNear) {
        placed.nearEdge = registered.nearEdge;
    } else if (flags.keepSize && flags.moveFar) {
        placed.nearEdge = registered.nearEdge + change;
    } else {
        placed.nearEdge = Scale(registered.nearEdge, factor);
    }
    if (flags.moveFar) {
        placed.farEdge = registered.farEdge + change;
    } else if (flags.keepSize) {
        placed.farEdge = registered.farEdge + (placed.nearEdge - registered.nearEdge);
    } else {
        placed.farEdge = Scale(registered.farEdge, factor);
    }
    return placed;
}

} // namespace

ResizerRect ResizerLayout::Compute(const ResizerRect& registered, std::uint32_t horizontal, std::uint32_t vertical,
                                   ResizerSize initial, ResizerSize current)
{
    const Span x = Place({registered.left, registered.right}, HorizontalFlags(horizontal), initial.width,
                         current.width);
    const Span y = Place({registered.top, registered.bottom}, VerticalFlags(vertical), initial.height,
                         current.height);
    return {x.nearEdge, y.nearEdge, x.farEdge, y.farEdge};
}
