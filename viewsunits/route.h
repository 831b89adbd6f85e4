#pragma once

#include "globalinclude/countedarray.h"
#include "globalinclude/ownedstring.h"

#include <cstddef>

class CCSClass;
class CCSClassAttribute;

// One step of a route: the class attribute name as written, a condition or an
// index, and what the step resolves to.
struct CRouteSegment {
    OwnedString name;
    // The condition's left-hand side, without the '='; null without a condition.
    OwnedString lhs;
    // The condition's right-hand side with its leading '='; null without a condition.
    OwnedString rhs;
    // Digits, "*" or empty; null without an index.
    OwnedString index;
    CCSClass* reachedClass = nullptr;              // not owned
    CCSClassAttribute* reachedAttribute = nullptr;  // not owned
};

// The parsed route of a composite view attribute: its steps, first step first.
// The route owns the segments and their texts, never the items they reach.
class CRoute {
public:
    std::size_t GetCount() const { return segments_.size(); }
    std::size_t GetCapacity() const { return segments_.capacity(); }
    CRouteSegment& operator[](std::size_t position) { return segments_[position]; }
    const CRouteSegment& operator[](std::size_t position) const { return segments_[position]; }

    // Opens an empty segment at the position (0 to the count), moving the later
    // segments up by one.
    CRouteSegment& InsertSegmentAt(std::size_t position) { return segments_.InsertAt(position, CRouteSegment()); }
    // Frees every segment with its texts and the storage.
    void RemoveAll() { segments_.Free(); }

private:
    CountedArray<CRouteSegment> segments_;
};
