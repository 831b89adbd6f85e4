/*
 * Builds a route's display text in one pass over its segments, appending to a single string.
 */
#include "search/attributesearch/routepathtext.h"

#include "viewsunits/route.h"

std::wstring RoutePathText(const CRoute& route)
{
    std::wstring text;
    for (std::size_t position = 0; position < route.GetCount(); ++position) {
        const CRouteSegment& segment = route[position];
        // The dot goes before each segment except the first, so an empty route gives an empty
        // string and no dot trails.
        if (position > 0) text += L'.';
        text += segment.name.view();
        // An index wins over a condition: a segment that has both shows only the index.
        if (!segment.index.IsEmpty()) {
            text += L'(';
            text += segment.index.view();
            text += L')';
        } else if (!segment.lhs.IsEmpty()) {
            // The right-hand side keeps its leading '=', as a parsed route holds it.
            text += L'[';
            text += segment.lhs.view();
            text += segment.rhs.view();
            text += L']';
        }
    }
    return text;
}
