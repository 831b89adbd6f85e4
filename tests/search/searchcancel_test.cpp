#include "search/attributesearch/attributesearchstate.h"
#include "search/itemsearch/findsearchstate.h"

#include "slowtextslibrary.h"

#include "classstore/csclass.h"
#include "classstore/loadfixture.h"
#include "globalinclude/findinfo.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr int kSlowTexts = 2000;

// Classes and attributes whose every other name runs the expression into its
// bound: searched whole, they would keep the window waiting for seconds. The
// pump cancels the first time it runs, as the dialog's Cancel or Escape would;
// by the count of items alone it would run only at the 1002nd.
class SearchCancel : public ::testing::Test {
protected:
    SearchCancel()
    {
        vxtest::WriteBytes(folder.File("Slow.vxcl"), vxtest::SlowTextsLibrary(kSlowTexts, kSlowTexts));
        EXPECT_EQ(store.LoadRootLibrary(folder.WideFile("Slow.vxcl")).GetRootResult(), S_OK);
    }

    SearchPump CancellingPump(std::function<void()> cancel)
    {
        return SearchPump(
            [this, cancel = std::move(cancel)] {
                ++pumped;
                readsAtCancel = clock.Reads();
                cancel();
            },
            clock.Clock());
    }

    // The search stopped at the cancel, after the items stepped before it,
    // which the clock counts; the hits are the b texts among them.
    void ExpectStoppedAtTheCancel(const CFindInfo& found) const
    {
        EXPECT_EQ(pumped, 1);
        // The pump reads the clock once more when its run ends; no item after it.
        EXPECT_EQ(clock.Reads(), readsAtCancel + 1);
        // One read when the pump was made, one for the item it ran before.
        const std::int64_t examined = readsAtCancel - 2;
        EXPECT_LT(examined, 100);
        ASSERT_EQ(static_cast<std::int64_t>(found.GetCount()), (examined + 1) / 2);
        for (std::size_t i = 0; i < found.GetCount(); ++i) {
            const CFindEntry& entry = found.GetAt(i);
            EXPECT_EQ(entry.text.empty() ? entry.name : entry.text, vxtest::SlowTextWideName(static_cast<int>(2 * i)));
        }
    }

    vxtest::ScopedTempFolder folder;
    vxtest::LogTranscript log;
    CVXClassStore store;
    vxtest::TickingClock clock;
    int pumped = 0;
    std::int64_t readsAtCancel = 0;
};

TEST_F(SearchCancel, FindStopsAtTheCancelWithTheItemsFoundSoFar)
{
    FindSearchState* running = nullptr;
    FindSearchState search(CancellingPump([&] { running->CancelFlag() = true; }));
    running = &search;
    search.Criteria().Set(vxtest::kSlowTextsPattern, false, true);
    search.Criteria().SetFields({true, false, false, false, false});
    search.Kinds() = {true, false, false, false};
    CFindInfo found;
    search.SearchClassStore(store, found);
    EXPECT_TRUE(search.IsCanceled());
    ExpectStoppedAtTheCancel(found);
}

TEST_F(SearchCancel, FindAttributeStopsAtTheCancelWithTheAttributesFoundSoFar)
{
    AttributeSearchState search;
    search.SetPump(CancellingPump([&] { search.Cancel(); }));
    search.textCriteria.Set(vxtest::kSlowTextsPattern, false, true);
    search.textCriteria.name = true;
    CFindInfo found;
    bool notAll = false;
    search.SearchFromClass(*store.FindItem<CCSClass>(L"Holder"), found, notAll);
    EXPECT_TRUE(search.IsCanceled());
    ExpectStoppedAtTheCancel(found);
}

} // namespace
