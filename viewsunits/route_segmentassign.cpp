/*
 * Copies a segment's parsed texts and shares, not clones, its reached class and attribute.
 */
#include "viewsunits/route.h"

void CRouteSegment::Assign(const CRouteSegment& other)
{
    name = other.name;
    lhs = other.lhs;
    rhs = other.rhs;
    index = other.index;
    reachedClass = other.reachedClass;
    reachedAttribute = other.reachedAttribute;
}
