#include "search/searchpump.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(SearchPump, RunsBeforeTheThousandAndSecondItemAndEveryThousandAndTwoAfter)
{
    std::vector<int> pumpedBefore;
    int item = 0;
    SearchPump pump([&] { pumpedBefore.push_back(item); });
    for (item = 1; item <= 3006; ++item) pump.Step();
    EXPECT_EQ(pumpedBefore, (std::vector<int>{1002, 2004, 3006}));
}

// Items slow to test: the clock moves 20 ms at each read, once before each
// item and once when a run ends, so the pump runs every third item, long
// before the count would make it; with a clock that stands still the count
// alone decides, as without one.
TEST(SearchPump, RunsOnceItsTimeHasPassedWhateverTheCount)
{
    struct ClockCase {
        std::int64_t millisecondsPerRead;
        std::vector<int> pumpedBefore;
    };
    const ClockCase cases[] = {
        {20, {3, 6, 9, 12}},
        {0, {1002}},
    };
    for (const ClockCase& c : cases) {
        std::vector<int> pumpedBefore;
        int item = 0;
        std::int64_t now = 0;
        SearchPump pump([&] { pumpedBefore.push_back(item); }, [&] { return now += c.millisecondsPerRead; });
        for (item = 1; item <= 1002 && pumpedBefore.size() < 4; ++item) pump.Step();
        EXPECT_EQ(pumpedBefore, c.pumpedBefore) << c.millisecondsPerRead;
    }
}

} // namespace
