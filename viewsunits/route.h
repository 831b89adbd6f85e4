#pragma once

#include "globalinclude/countedarray.h"
#include "globalinclude/ownedstring.h"
#include "platform/hresult.h"

#include <cstddef>
#include <set>
#include <string>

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

    // Copying and resolving routes: the texts duplicated, the pointers copied.
    void Assign(const CRouteSegment& other);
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
    // Frees the segment's texts and moves the later segments down by one.
    void RemoveSegmentAt(std::size_t position) { segments_.RemoveAt(position); }
    // Frees every segment with its texts and the storage.
    void RemoveAll() { segments_.Free(); }

    // Parsing, resolving and judging a route.

    // Empties the route, keeping its storage, then appends one segment per step
    // of the text. E_FAIL with the first syntax error's message on the thread;
    // the segments of the steps before it stay. A null text, an empty one and
    // one of blanks give no segment.
    [[nodiscard]] HRESULT Parse(const wchar_t* text);
    // Binds each segment, from the start class on, to the class and class
    // attribute it reaches. E_FAIL with the first failure's message on the
    // thread; the segments bound before it keep what they reached. A condition
    // value that only an open enumeration lacks fails with "WARNING:62,<value>".
    [[nodiscard]] HRESULT Resolve(CCSClass* startClass);
    // Whether the resolved route yields one value: no "*" index anywhere, and
    // the last step indexed, picked by a condition without "*", or reaching a
    // single-valued attribute.
    bool IsSingleValued() const;

private:
    using EnteredClasses = std::set<const CCSClass*>;

    // Whether the attribute of the segment at the position exists on the class
    // or, depth first, on a subclass from which the rest of the route can be
    // followed along each attribute's own class; found is where it was met.
    bool FindInSubclasses(CCSClass& start, std::size_t position, CCSClass*& found) const;
    bool FindFrom(CCSClass& item, std::size_t position, EnteredClasses& entered, CCSClass*& found) const;
    // Tests the condition of an intermediate step against the attribute it
    // passes through.
    [[nodiscard]] static HRESULT CheckCondition(const CRouteSegment& segment, const CCSClassAttribute& attribute);
    // Tests a condition value against the attribute that the condition names.
    [[nodiscard]] static HRESULT CheckConditionValue(const CCSClassAttribute& attribute, const std::wstring& value);

    CountedArray<CRouteSegment> segments_;
};
