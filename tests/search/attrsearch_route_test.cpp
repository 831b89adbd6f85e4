/*
 * Builds routes segment by segment and checks the text RoutePathText makes of them, then removes
 * segments and checks that the rest still reads correctly and that the storage is kept. No store
 * or fixture is needed.
 */
#include "search/attributesearch/routepathtext.h"
#include "viewsunits/route.h"

#include <gtest/gtest.h>

namespace {

struct AttrPathSegment {
    const wchar_t* name;
    const wchar_t* lhs;
    const wchar_t* rhs;
    const wchar_t* index;
};

TEST(AttrSearchRoute, PathTextShowsIndexOrConditionPerSegment)
{
    // An index is put in round brackets and a condition in square ones, and the index wins if both
    // are set: Class, =Inlet and 1 on Nozzles give Nozzles(1). The equals sign is part of rhs, and
    // an empty index counts as none.
    const std::vector<std::pair<std::vector<AttrPathSegment>, std::wstring>> cases = {
        {{}, L""},
        {{{L"Motor", nullptr, nullptr, nullptr}}, L"Motor"},
        {{{L"Motor", nullptr, nullptr, nullptr},
          {L"Bearing", L"Class", L"=RollerBearing", nullptr},
          {L"Lubricant", nullptr, nullptr, nullptr}},
         L"Motor.Bearing[Class=RollerBearing].Lubricant"},
        {{{L"Nozzles", nullptr, nullptr, L"2"}, {L"Size", nullptr, nullptr, L""}}, L"Nozzles(2).Size"},
        {{{L"Nozzles", L"Class", L"=Inlet", L"1"}}, L"Nozzles(1)"},
    };
    for (const auto& [segments, text] : cases) {
        CRoute route;
        for (const AttrPathSegment& step : segments) {
            // Inserting at the current count appends, which keeps the segments in the order of the
            // case.
            CRouteSegment& segment = route.InsertSegmentAt(route.GetCount());
            segment.name.Assign(step.name);
            segment.lhs.Assign(step.lhs);
            segment.rhs.Assign(step.rhs);
            segment.index.Assign(step.index);
        }
        EXPECT_EQ(RoutePathText(route), text);
    }
}

TEST(AttrSearchRoute, RemovingTheLastSegmentKeepsTheStorageForTheNext)
{
    CRoute route;
    route.InsertSegmentAt(0).name.Assign(L"Motor");
    CRouteSegment& second = route.InsertSegmentAt(1);
    second.name.Assign(L"Bearing");
    second.lhs.Assign(L"Class");
    second.rhs.Assign(L"=Roller");
    const std::size_t capacity = route.GetCapacity();

    route.RemoveSegmentAt(1);
    ASSERT_EQ(route.GetCount(), 1u);
    EXPECT_EQ(RoutePathText(route), L"Motor");
    EXPECT_EQ(route.GetCapacity(), capacity);

    // The removed Bearing had a condition. If its lhs and rhs stayed behind in the reused place,
    // the text would be Motor.Power[Class=Roller].
    route.InsertSegmentAt(1).name.Assign(L"Power");
    EXPECT_EQ(RoutePathText(route), L"Motor.Power");
    route.RemoveSegmentAt(0);
    EXPECT_EQ(RoutePathText(route), L"Power");
}

} // namespace
