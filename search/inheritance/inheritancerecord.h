#pragma once

#include "platform/guid.h"
#include "search/inheritance/nodecolour.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class CCSClass;

enum class NodeMarker { None, Collapsed, Expanded };

// One shown class. The class may leave the store while the diagram shows it,
// so the record keeps it only along with the class index it was found
// through: once the store's hierarchy changed, it is looked up again by its
// GUID.
struct InheritanceRecord {
    vx::com::Guid classGuid{};
    // Shown as the key "K<number>"; numbers are never reused in a diagram.
    long keyNumber = 0;
    // The class's name as it was when the record was made, which a later
    // rename changes in the class but not here: a copy the diagram holds,
    // followed by a null.
    std::wstring_view className;
    bool hasSubClasses = false;
    int level = 0;
    // The shown superclass this record is laid out under; null at level 0.
    InheritanceRecord* parent = nullptr;
    float subtreeHeight = 0;
    float left = 1;
    float top = 1;
    float width = 0;
    float height = 0;
    NodeColour colour;
    NodeMarker marker = NodeMarker::None;
    // Its place in the diagram's records, in the order made.
    std::size_t order = 0;
    // The class and its place in the class index numbered foundIn, while that
    // index is the diagram's; the place is UINT32_MAX where not known.
    CCSClass* foundClass = nullptr;
    std::uint64_t foundIn = 0;
    std::uint32_t foundPlace = UINT32_MAX;

    bool IsExpanded() const { return marker == NodeMarker::Expanded; }
    std::wstring Key() const { return L"K" + std::to_wstring(keyNumber); }
    std::wstring_view ClassName() const { return className; }
    // The class name, with room at the right for the marker when it has one.
    std::wstring Text() const;
    // The same into text, which keeps its room.
    void WriteText(std::wstring& text) const;
};

struct DiagramPoint {
    float x = 0;
    float y = 0;
    friend bool operator==(const DiagramPoint&, const DiagramPoint&) = default;
};

struct InheritanceLink {
    const InheritanceRecord* from = nullptr;
    const InheritanceRecord* to = nullptr;
    DiagramPoint start;
    DiagramPoint end;
};
