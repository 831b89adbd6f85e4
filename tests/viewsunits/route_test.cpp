/*
 * Builds a route segment by segment and checks that emptying it gives back the storage too.
 */
#include "viewsunits/route.h"

#include <gtest/gtest.h>

namespace {

TEST(Route, RemoveAllFreesTheSegmentsAndTheStorage)
{
    CRoute route;
    CRouteSegment& first = route.InsertSegmentAt(0);
    first.name.Assign(L"Streams");
    first.lhs.Assign(L"Phase");
    first.rhs.Assign(L"='Liquid'");
    route.InsertSegmentAt(1).name.Assign(L"Temperature");
    // Inserting at the front moves Streams from 0 to 1, so the checks use route[1], not the
    // earlier reference.
    route.InsertSegmentAt(0).index.Assign(L"1");
    ASSERT_EQ(route.GetCount(), 3u);
    EXPECT_EQ(route[1].name.view(), L"Streams");
    EXPECT_EQ(route[1].rhs.view(), L"='Liquid'");
    EXPECT_EQ(route.GetCapacity(), 4u);

    route.RemoveAll();
    EXPECT_EQ(route.GetCount(), 0u);
    EXPECT_EQ(route.GetCapacity(), 0u);
}

} // namespace
