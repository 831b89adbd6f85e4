/*
 * Decides from the parsed segments, and the last one's reached attribute if set, whether a route
 * gives a single value.
 */
#include "viewsunits/route.h"

#include "classstore/csclassattribute.h"

#include <string_view>

bool CRoute::IsSingleValued() const
{
    for (const CRouteSegment& segment : segments_) {
        if (segment.index.view() == L"*") return false;
    }
    if (segments_.empty()) return true;
    const CRouteSegment& last = segments_[GetCount() - 1];
    if (!last.index.IsEmpty()) return true;
    // rhs keeps its '=': "=A*" is multiple, "=A" single.
    if (!last.lhs.IsEmpty()) return last.rhs.view().find(L'*') == std::wstring_view::npos;
    return last.reachedAttribute == nullptr || last.reachedAttribute->IsSingleValued();
}
