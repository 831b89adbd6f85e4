#include "app/workspace/lists/shownroworder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<int>;

// The model rows by place, after checking that every place and model row
// maps back: a model row without a place maps to -1.
Rows Shown(const ShownRowOrder& order, int modelRows)
{
    Rows shown;
    for (int place = 0; place < order.Size(); ++place) {
        shown.push_back(order.ModelRow(place));
        EXPECT_EQ(order.PlaceOf(shown.back()), place);
    }
    for (int modelRow = 0; modelRow < modelRows; ++modelRow) {
        const int place = order.PlaceOf(modelRow);
        if (place >= 0) {
            EXPECT_EQ(order.ModelRow(place), modelRow);
        }
    }
    EXPECT_EQ(order.ModelRow(-1), -1);
    EXPECT_EQ(order.ModelRow(order.Size()), -1);
    EXPECT_EQ(order.PlaceOf(-1), -1);
    EXPECT_EQ(order.PlaceOf(modelRows), -1);
    return shown;
}

// Rows of one rank keep the order they show in, in both directions, so that
// a sort by a second column keeps the first one's order among its ties.
TEST(ShownRowOrderTest, RanksPlaceRowsAndTiesKeepTheOrderShown)
{
    struct Step {
        Rows ranks;
        bool descending;
        Rows shown;
    };
    const Step steps[] = {
        {{2, 0, 2, 1, 2}, false, {1, 3, 0, 2, 4}},
        {{2, 0, 2, 1, 2}, true, {0, 2, 4, 3, 1}},
        {{4, 3, 2, 1, 0}, false, {4, 3, 2, 1, 0}},
        {{2, 0, 2, 1, 2}, false, {1, 3, 4, 2, 0}},
        {{2, 0, 2, 1, 2}, true, {4, 2, 0, 3, 1}},
        {{0, 0, 0, 0, 0}, true, {4, 2, 0, 3, 1}},
        {{0, 0, 0, 0, 0}, false, {4, 2, 0, 3, 1}},
    };
    ShownRowOrder order;
    order.ShowModelOrder(5);
    EXPECT_EQ(Shown(order, 5), (Rows{0, 1, 2, 3, 4}));
    int step = 0;
    for (const Step& s : steps) {
        order.SortByRanks(s.ranks, s.descending);
        EXPECT_EQ(Shown(order, 5), s.shown) << "step " << ++step;
    }
    order.ShowModelOrder(0);
    order.SortByRanks({}, true);
    EXPECT_EQ(Shown(order, 0), Rows{});
}

// Rows coming into and leaving the model renumber the rows shown after them
// without moving any; new rows show only where placed.
TEST(ShownRowOrderTest, ModelRowsComingAndGoingKeepThePlacesOfTheOthers)
{
    ShownRowOrder order;
    order.ShowModelOrder(5);
    order.SortByRanks(Rows{4, 3, 2, 1, 0}, false);
    order.InsertModelRows(1, 2);
    EXPECT_EQ(Shown(order, 7), (Rows{6, 5, 4, 3, 0}));
    EXPECT_EQ(order.PlaceOf(1), -1);
    EXPECT_EQ(order.PlaceOf(2), -1);
    order.Show(0, 1);
    order.Show(5, 2);
    EXPECT_EQ(Shown(order, 7), (Rows{1, 6, 5, 4, 3, 2, 0}));

    order.Hide(order.PlaceOf(4));
    order.Hide(order.PlaceOf(3));
    EXPECT_EQ(Shown(order, 7), (Rows{1, 6, 5, 2, 0}));
    EXPECT_EQ(order.PlaceOf(3), -1);
    order.RemoveModelRows(3, 2);
    EXPECT_EQ(Shown(order, 5), (Rows{1, 4, 3, 2, 0}));
    order.InsertModelRows(5, 1);
    order.Show(order.Size(), 5);
    EXPECT_EQ(Shown(order, 6), (Rows{1, 4, 3, 2, 0, 5}));
}

// A row goes after every row it does not come before: after its ties.
TEST(ShownRowOrderTest, APlaceFoundGoesAfterTheRowsTied)
{
    const std::wstring texts = L"acbbd";
    ShownRowOrder order;
    order.ShowModelOrder(5);
    order.SortByRanks(Rows{0, 2, 1, 1, 3}, false);
    ASSERT_EQ(Shown(order, 5), (Rows{0, 2, 3, 1, 4}));
    struct Case {
        wchar_t text;
        int place;
    };
    for (const Case& c : {Case{L'0', 0}, Case{L'a', 1}, Case{L'b', 3}, Case{L'c', 4}, Case{L'z', 5}}) {
        const std::wstring withNew = texts + c.text;
        const auto newComesBefore = [&withNew](int left, int right) { return withNew[left] < withNew[right]; };
        EXPECT_EQ(order.PlaceAfterTies(5, newComesBefore), c.place) << static_cast<char>(c.text);
    }
}

} // namespace
