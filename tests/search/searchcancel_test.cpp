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

    // The search stopped at the cancel, after the items stepped before it,
    // which the clock counts; the hits are the b texts among them.
    void ExpectStoppedAtTheCancel(const CFindInfo& found) const
    {
        const std::int64_t examined = pumps.ExaminedBeforeTheCancel();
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
    vxtest::CancellingPumps pumps;
};

TEST_F(SearchCancel, FindStopsAtTheCancelWithTheItemsFoundSoFar)
{
    FindSearchState* running = nullptr;
    FindSearchState search(pumps.Make([&] { running->CancelFlag() = true; }));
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
    search.SetPump(pumps.Make([&] { search.Cancel(); }));
    search.textCriteria.Set(vxtest::kSlowTextsPattern, false, true);
    search.textCriteria.name = true;
    CFindInfo found;
    bool notAll = false;
    search.SearchFromClass(*store.FindItem<CCSClass>(L"Holder"), found, notAll);
    EXPECT_TRUE(search.IsCanceled());
    ExpectStoppedAtTheCancel(found);
}

} // namespace
