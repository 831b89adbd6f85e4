#pragma once

#include <cstdint>

class CCSClass;

struct NodeColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const NodeColour&, const NodeColour&) = default;
};

// Every definition of the class may be edited.
inline constexpr NodeColour kNodeColourWritable{255, 255, 155};
// Some definition is locked, but an edit still has a library to go to.
inline constexpr NodeColour kNodeColourEditable{220, 255, 230};
// An edit of the class could not be stored.
inline constexpr NodeColour kNodeColourLocked{200, 200, 200};

NodeColour ClassNodeColour(const CCSClass& cls);
