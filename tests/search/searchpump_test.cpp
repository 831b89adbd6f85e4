#include "search/searchpump.h"

#include <gtest/gtest.h>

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

} // namespace
