/*
 * Searches attributes starting from a class view, from a composite view and from the whole
 * library, and checks how far each start follows the attributes that lead to other views. Entries
 * show this twice: the name holds the views passed through, the text holds the route of attributes
 * from the start. The table test makes a fresh state for each case, while the others use the
 * fixture's state, list and flag for a single search each.
 */
#include "attrsearch_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class AttrSearchViews : public attrsearch::AttrSearchTest {
protected:
    AttrSearchViews() : AttrSearchTest("views", "Views.vxcl") {}
};

struct AttrViewCase {
    const char* what;
    const wchar_t* start;
    const wchar_t* pattern;
    // Nodes are followed either way; this decides only whether references to other views are
    // followed too.
    bool subObjects;
    // Zero sets no limit. With 1, the step from Nozzle through Back to Datasheet uses up the
    // depth, so the node Inlet is not entered, Size is not found and the flag is set.
    std::int32_t maxDepth;
    std::vector<std::wstring> entries;
    bool notAll;
};

TEST_F(AttrSearchViews, ClassViewStartsFollowNodesAndWithSubObjectsReferences)
{
    // From Nozzle, Back leads to Datasheet and Inlet to the hidden view with Size, which gives
    // Nozzle::Datasheet::Size and Back.Inlet.Size; the hidden view itself is not named. Outlet
    // refers to Nozzle, already on the path, so Back.Outlet is listed but not entered, and the
    // search ends.
    const AttrViewCase cases[] = {
        {"a node's hidden view", L"Datasheet", L"Size", false, 0, {L"Datasheet::Size | Inlet.Size"}, false},
        {"a referenced view without sub-objects", L"Datasheet", L"Bore", false, 0, {}, false},
        {"a referenced view with sub-objects", L"Datasheet", L"Bore", true, 0,
         {L"Datasheet::Nozzle::Bore | Outlet.Bore"}, false},
        {"a hidden view listed under its top view", L"Nozzle", L"Size", true, 0,
         {L"Nozzle::Datasheet::Size | Back.Inlet.Size"}, false},
        {"a view referring back ends", L"Nozzle", L"", true, 0,
         {L"Nozzle::Bore | Bore", L"Nozzle::Back | Back", L"Nozzle::Datasheet::Tag | Back.Tag",
          L"Nozzle::Datasheet::Inlet | Back.Inlet", L"Nozzle::Datasheet::Size | Back.Inlet.Size",
          L"Nozzle::Datasheet::Outlet | Back.Outlet"},
         false},
        {"the depth limit stops a node too", L"Nozzle", L"Size", true, 1, {}, true},
    };
    for (const AttrViewCase& c : cases) {
        AttributeSearchState search;
        search.textCriteria.Set(c.pattern, false, false);
        search.textCriteria.name = true;
        search.options.searchSubObjects = c.subObjects;
        search.options.maxSubObjectDepth = c.maxDepth;
        CFindInfo found;
        bool cut = false;
        search.SearchFromClassView(Named<CCSClassView>(c.start), found, cut);
        std::vector<std::wstring> entries;
        for (const CFindEntry& entry : found.GetEntries()) entries.push_back(entry.name + L" | " + entry.text);
        EXPECT_THAT(entries, ElementsAreArray(c.entries)) << c.what;
        EXPECT_EQ(cut, c.notAll) << c.what;
    }
}

TEST_F(AttrSearchViews, ClassViewHitsAreOfKind16AtTheStart)
{
    FindName(L"size");
    state.SearchFromClassView(Named<CCSClassView>(L"Datasheet"), list, notAll);
    EXPECT_THAT(EntriesWithLocations(),
                ElementsAre(L"Datasheet::Size | Inlet.Size | 16 {16, Datasheet, Inlet.Size, 0}"));
    // Each view entered logs its route, empty for the start. Outlet has no line, which shows that
    // the reference was not followed.
    EXPECT_THAT(log.Lines(), ElementsAre(L"[2] Searching route: ", L"[2] Searching route: Inlet",
                                         L"[1]     Matched attribute Inlet.Size"));
}

TEST_F(AttrSearchViews, CompositeViewHitsAreOfKind15AndNeverFollowed)
{
    FindName(L"");
    // Set so that the test can show it has no effect here: the three routes stay one attribute
    // long.
    state.options.searchSubObjects = true;
    state.SearchFromCompositeView(Named<CCSCompositeView>(L"Overview"), list, notAll);
    EXPECT_THAT(EntriesWithLocations(), ElementsAre(L"Overview::Tag | Tag | 15 {15, Overview, Tag, 0}",
                                                    L"Overview::Flow | Flow | 15 {15, Overview, Flow, 0}",
                                                    L"Overview::Kind | Kind | 15 {15, Overview, Kind, 0}"));
    EXPECT_FALSE(notAll);
}

TEST_F(AttrSearchViews, LibraryStartFollowsNodesButNotReferences)
{
    // The letter occurs in Bore and Flow and, with case ignored, in Outlet and Oil, so a single
    // pattern reaches class views, a composite view and an option.
    FindName(L"o");
    state.options.searchSubObjects = true;
    state.SearchLibrary(*store.GetRootLibrary(), store, list, notAll, 0);
    // Nozzle's Back is not followed into Datasheet, and the hidden view is
    // not started from, so Datasheet's attributes are listed once.
    EXPECT_THAT(Entries(), ElementsAre(L"Datasheet::Outlet | Outlet", L"Nozzle::Bore | Bore",
                                       L"Overview::Flow | Flow", L"Oil | Oil"));
    EXPECT_THAT(EntriesWithLocations().back(), L"Oil | Oil | 19 {19, Service, Oil, 0}");
    EXPECT_FALSE(notAll);
}

TEST_F(AttrSearchViews, AClassWithoutHitsLeavesTheViewOfItsNameToBeSearched)
{
    FindName(L"bore");
    state.SearchLibrary(*store.GetRootLibrary(), store, list, notAll, 0);
    // The entry comes from the view. It would be missing if a class were enough to rule out the
    // view of its name before any hit was found in it.
    EXPECT_THAT(Entries(), ElementsAre(L"Nozzle::Bore | Bore"));
}

} // namespace
