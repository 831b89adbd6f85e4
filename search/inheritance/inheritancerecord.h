#pragma once

#include "platform/guid.h"
#include "search/inheritance/nodecolour.h"

#include <string>
#include <vector>

enum class NodeMarker { None, Collapsed, Expanded };

// One shown class. The class itself is not kept: it may leave the store while
// the diagram shows it, so it is looked up by its GUID whenever it is needed.
struct InheritanceRecord {
    vx::com::Guid classGuid{};
    std::wstring key;
    std::wstring className;
    // The class name, with room at the right for the marker when it has one.
    std::wstring text;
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
    // The subclass records this one links to, one entry per naming.
    std::vector<InheritanceRecord*> linksTo;

    bool IsExpanded() const { return marker == NodeMarker::Expanded; }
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
