#pragma once

#include <cstdint>
#include <map>
#include <vector>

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

// The colours of the classes of one diagram command. A colour depends only on
// the store and the libraries of the class's definitions, in order, and
// asking whether a library's file is read-only asks the file system: it is
// asked once for each such list, not for each of thousands of classes.
class NodeColours {
public:
    NodeColour ColourOf(const CCSClass& cls);

private:
    // The store, then the library of each definition.
    std::map<std::vector<const void*>, NodeColour> colours_;
    std::vector<const void*> key_;
};
