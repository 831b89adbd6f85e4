/*
 * Runs searches over class stores loaded from library files and compares the hits, the log lines
 * and the closing summary with what is expected. A FindSearchState is given its pattern, fields
 * and kinds first; SearchClassStore then adds the hits to a CFindInfo, and CompleteFindList sets
 * the title and adds the summary as the last entry. The final test also hands the search a
 * callback, through which it is canceled midway.
 */
#include "search/itemsearch/findsearchstate.h"
#include "search/itemsearch/findsummary.h"

#include "manyclasseslibrary.h"

#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/findinfo.h"
#include "platform/format.h"

#include "support/scoped_temp_folder.h"
#include "support/texthelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using vxtest::ReadBytes;
using vxtest::ScopedTempFolder;
using vxtest::WriteBytes;

// Items.vxcl: the classes Pump, Pump1, "Main pump" and Valve (display name
// "Shut-off", description "Stops the flow of a pump", category "Fittings");
// the class view Sheet (display name "Pump sheet") with a hidden node view
// that has a hidden node view of its own; the composite view PumpComposite;
// the enumerations eSeal (Packing, Mechanical) and eYesOrNo (No, Yes).
class ItemSearch : public ::testing::Test {
protected:
    ItemSearch()
    {
        // The store loads a copy in the temporary folder, so nothing a test does to it reaches the
        // fixture files that other tests load.
        std::filesystem::copy(std::string(VX_FIXTURES_DIR) + "/search/items", folder.Path(),
                              std::filesystem::copy_options::recursive);
        EXPECT_EQ(store.LoadRootLibrary(folder.WideFile("Items.vxcl")).GetRootResult(), S_OK);
        // Whatever loading logged is dropped, since the tests compare the whole transcript with
        // the lines of the search alone.
        log.Clear();
    }

    // Every hit as "kind name", then the summary's text.
    std::vector<std::wstring> Entries() const
    {
        std::vector<std::wstring> entries;
        for (const CFindEntry& entry : found.GetEntries()) {
            entries.push_back(entry.kind == 0 ? entry.text : std::to_wstring(entry.kind) + L" " + entry.name);
        }
        return entries;
    }

    // The summary states the number of hits already in found, so CompleteFindList has to come
    // after the search. The text passed here only serves the title; the pattern searched for is
    // the one set in the criteria.
    void Run(FindSearchState& search, const wchar_t* findText)
    {
        search.SearchClassStore(store, found);
        CompleteFindList(found, search.IsCanceled(), findText);
    }

    // Members are destroyed in reverse order, so the store is gone before the folder its library
    // was loaded from.
    ScopedTempFolder folder;
    vxtest::LogTranscript log;
    CVXClassStore store;
    CFindInfo found;
};

// The first flag asks for classes and the second for class views. The hits carry a number instead:
// 1 for a class, 4 for an enumeration, 5 for a composite view, 6 for a class view.
constexpr FindItemKinds kAllKinds{true, true, true, true};
constexpr FindItemKinds kClasses{true, false, false, false};
// The flags stand for name, display name, description, category and enumeration options, in that
// order.
constexpr FindItemFields kNameOnly{true, false, false, false, false};

// A whole-word search wants the entire name to match, ignoring case: "pump" finds Pump, but
// neither Pump1 nor "Main pump", although the latter contains the word.
TEST_F(ItemSearch, AHitIsListedWithItsPlaceLoggedAndSummed)
{
    FindSearchState search;
    search.Criteria().Set(L"pump", true, false);
    search.Criteria().SetFields(kNameOnly);
    search.Kinds() = kClasses;
    Run(search, L"pump");

    // One hit makes two entries, as the summary is an entry too, told apart by its kind 0 and its
    // empty name and location.
    ASSERT_EQ(found.GetCount(), 2u);
    const CFindEntry& hit = found.GetAt(0);
    EXPECT_EQ(hit.kind, 1);
    EXPECT_EQ(hit.name, L"Pump");
    EXPECT_EQ(hit.text, L"");
    EXPECT_EQ(hit.location, (CLocationObject{2, L"Pump", L"Pump", 0}));
    const CFindEntry& summary = found.GetAt(1);
    EXPECT_EQ(summary.kind, 0);
    EXPECT_EQ(summary.name, L"");
    EXPECT_EQ(summary.text, L"Search completed - 1 matches found");
    EXPECT_EQ(summary.location, CLocationObject{});
    EXPECT_EQ(found.GetTitle(), L"pump in Library");
    EXPECT_EQ(log.Lines(), std::vector<std::wstring>{L"[1]     Matched Pump"});
}

// One search and the list it must give, in order: hits of a kind are sorted by name, and the
// summary closes the list.
struct ItemSearchCase {
    const wchar_t* pattern;
    bool wholeWord;
    bool regularExpression;
    FindItemFields fields;
    FindItemKinds kinds;
    std::vector<std::wstring> entries;
};

TEST_F(ItemSearch, KindsAndFieldsDecideWhatIsAHit)
{
    const FindItemFields displayName{false, true, false, false, false};
    const FindItemFields description{false, false, true, false, false};
    const FindItemFields category{false, false, false, true, false};
    const FindItemFields options{false, false, false, false, true};
    // With no field chosen the pattern is not consulted: "nothing like it" still lists all four
    // classes.
    const FindItemFields none{};
    const FindItemKinds classViews{false, true, false, false};
    const ItemSearchCase cases[] = {
        {L"pump", false, false, kNameOnly, kClasses,
         {L"1 Main pump", L"1 Pump", L"1 Pump1", L"Search completed - 3 matches found"}},
        {L"pump", false, false, kNameOnly, kAllKinds,
         {L"1 Main pump", L"1 Pump", L"1 Pump1", L"5 PumpComposite", L"Search completed - 4 matches found"}},
        {L"pump", false, false, kNameOnly, FindItemKinds{}, {L"Search completed - No matches found"}},
        {L"nothing like it", false, false, none, kClasses,
         {L"1 Main pump", L"1 Pump", L"1 Pump1", L"1 Valve", L"Search completed - 4 matches found"}},
        {L"", false, false, options, kAllKinds, {L"4 eSeal", L"4 eYesOrNo", L"Search completed - 2 matches found"}},
        {L"mech", false, false, options, kAllKinds, {L"4 eSeal", L"Search completed - 1 matches found"}},
        {L"yes", true, false, options, kAllKinds, {L"4 eYesOrNo", L"Search completed - 1 matches found"}},
        {L"shut", false, false, displayName, kAllKinds, {L"1 Valve", L"Search completed - 1 matches found"}},
        {L"flow", false, false, description, kAllKinds, {L"1 Valve", L"Search completed - 1 matches found"}},
        {L"FITT", false, false, category, kAllKinds, {L"1 Valve", L"Search completed - 1 matches found"}},
        {L"pump", false, false, displayName, classViews, {L"6 Sheet", L"Search completed - 1 matches found"}},
        {L"p.mp", true, true, kNameOnly, kClasses, {L"1 Pump", L"Search completed - 1 matches found"}},
        {L"p.mp", false, true, kNameOnly, kClasses,
         {L"1 Main pump", L"1 Pump", L"1 Pump1", L"Search completed - 3 matches found"}},
        {L"e(Seal|Yes)", false, true, kNameOnly, kAllKinds,
         {L"4 eSeal", L"4 eYesOrNo", L"Search completed - 2 matches found"}},
    };
    for (const ItemSearchCase& c : cases) {
        // The list belongs to the fixture and outlives a case, so it is emptied here; the search
        // state is made anew for each case, so no criteria carry over.
        found.RemoveAll();
        FindSearchState search;
        search.Criteria().Set(c.pattern, c.wholeWord, c.regularExpression);
        search.Criteria().SetFields(c.fields);
        search.Kinds() = c.kinds;
        Run(search, c.pattern);
        EXPECT_EQ(Entries(), c.entries) << vxtest::Text(c.pattern);
    }
}

// The hidden node views go by their GUIDs, and the pattern is the middle part that both GUIDs
// share. Each is a hit of its own, the nested one too, but is listed with the name and location of
// Sheet, so two entries look alike; only the log tells which view matched.
TEST_F(ItemSearch, AHiddenNodeViewIsListedUnderItsTopViewAndLoggedByItself)
{
    FindSearchState search;
    search.Criteria().Set(L"-0000-0000-0000-", false, false);
    search.Criteria().SetFields(kNameOnly);
    search.Kinds() = kAllKinds;
    Run(search, L"-0000-0000-0000-");

    EXPECT_EQ(Entries(), (std::vector<std::wstring>{L"6 Sheet", L"6 Sheet", L"Search completed - 2 matches found"}));
    EXPECT_EQ(found.GetAt(0).location, (CLocationObject{16, L"Sheet", L"Sheet", 0}));
    EXPECT_EQ(log.Lines(), (std::vector<std::wstring>{L"[1]     Matched {F1E30000-0000-0000-0000-000000000002}",
                                                      L"[1]     Matched {F1E30000-0000-0000-0000-000000000003}"}));
}

// A count of zero is worded "No matches found" whether or not the search was canceled.
TEST(ItemSearchSummary, TheSummarySaysHowTheSearchEnded)
{
    EXPECT_EQ(FindSummaryText(false, 0), L"Search completed - No matches found");
    EXPECT_EQ(FindSummaryText(true, 0), L"Search canceled - No matches found");
    EXPECT_EQ(FindSummaryText(true, 12), L"Search canceled - 12 matches found");
}

// The callback is called once during a search of this size. Canceling there keeps the 1001 hits
// found so far and leaves out the remaining 100 of 1101, and the summary counts what was kept.
TEST(ItemSearchPump, CancellingAtTheFirstPumpStopsAfterTheItemsBeforeIt)
{
    ScopedTempFolder folder;
    WriteBytes(folder.File("Many.vxcl"), vxtest::ManyClassesLibrary(1100));
    CVXClassStore store;
    ASSERT_EQ(store.LoadRootLibrary(folder.WideFile("Many.vxcl")).GetRootResult(), S_OK);
    ASSERT_EQ(store.Index<CCSClass>().size(), 1100u);

    struct PumpCase {
        bool cancelAtFirstCall;
        std::size_t hits;
        const wchar_t* summary;
    };
    const PumpCase cases[] = {
        {false, 1101, L"Search completed - 1101 matches found"},
        {true, 1001, L"Search canceled - 1001 matches found"},
    };
    for (const PumpCase& c : cases) {
        int calls = 0;
        // The callback needs the search it is passed to, which does not exist yet when the lambda
        // is written. The pointer is filled in right after construction and must be set before the
        // search starts, as the canceling case dereferences it.
        FindSearchState* running = nullptr;
        FindSearchState search(SearchPump([&] {
            ++calls;
            if (c.cancelAtFirstCall) running->CancelFlag() = true;
        }));
        running = &search;
        search.Criteria().Set(L"", false, false);
        search.Criteria().SetFields(kNameOnly);
        search.Kinds() = kAllKinds;
        CFindInfo found;
        search.SearchClassStore(store, found);
        EXPECT_EQ(calls, 1);
        // Counted before CompleteFindList adds the summary entry, so this is the number of hits
        // alone.
        EXPECT_EQ(found.GetCount(), c.hits);
        CompleteFindList(found, search.IsCanceled(), L"");
        EXPECT_EQ(found.GetAt(found.GetCount() - 1).text, c.summary);
    }
}

} // namespace
