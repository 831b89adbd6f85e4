#pragma once

#include <cstdint>

// A child's rectangle in the dialog's client coordinates, right and bottom
// exclusive.
struct ResizerRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const ResizerRect&, const ResizerRect&) = default;
};

struct ResizerSize {
    int width = 0;
    int height = 0;
};

// Where a resizable dialog's child goes when the dialog changes size. A child
// without flags keeps its place and size in proportion to the dialog; the
// flags pin edges instead. Every layout comes from the rectangle the child had
// at registration and the dialog's size then, so that no rounding error builds
// up over many size changes.
namespace ResizerLayout {

// Horizontal flags.
inline constexpr std::uint32_t KeepWidth = 0x1;
inline constexpr std::uint32_t KeepLeft = 0x2;
inline constexpr std::uint32_t MoveRight = 0x4;
// Vertical flags.
inline constexpr std::uint32_t KeepHeight = 0x8;
inline constexpr std::uint32_t KeepTop = 0x10;
inline constexpr std::uint32_t MoveBottom = 0x20;

// The child's rectangle for the dialog's current size. A direction whose
// initial size is 0 or less has no proportion to keep: the child keeps its
// registered coordinates in it.
ResizerRect Compute(const ResizerRect& registered, std::uint32_t horizontal, std::uint32_t vertical,
                    ResizerSize initial, ResizerSize current);

} // namespace ResizerLayout
