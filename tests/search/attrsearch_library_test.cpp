/*
 * Searches the attributes of a root library and of the libraries it includes, and checks the
 * entries found, where they point and what is logged. The first two tests run tables of cases
 * against the one store the fixture loaded; each case has its own search state, find list and
 * flag, so no hit or setting carries over to the next. The last test uses the fixture's members,
 * as it also reads the log, which the fixture empties after loading.
 */
#include "attrsearch_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class AttrSearchLibrary : public attrsearch::AttrSearchTest {
protected:
    AttrSearchLibrary() : AttrSearchTest("library", "Root.vxcl") {}
};

struct AttrLibraryCase {
    const char* what;
    bool includes;
    // Zero sets no limit: with includes on, 0 reaches all five libraries, while 1 stops after Mid
    // and Store and 2 still misses nothing but raises the flag.
    std::int32_t maxDepth;
    // The start depth given to SearchLibrary. Under the same options, -1 loses the Frozen, Store
    // and Deep entries that 0 finds.
    std::int32_t depth;
    std::vector<std::wstring> entries;
    bool notAll;
};

TEST_F(AttrSearchLibrary, IncludedLibrariesAreSearchedOnceDownToTheDepth)
{
    const std::wstring root = L"RootItem::RootLevel | RootLevel";
    const std::wstring mid = L"MidItem::MidLevel | MidLevel";
    const std::wstring frozen = L"FrozenItem::FrozenLevel | FrozenLevel";
    const std::wstring classStore = L"StoreItem::StoreLevel | StoreLevel";
    const std::wstring deep = L"DeepItem::DeepLevel | DeepLevel";
    const AttrLibraryCase cases[] = {
        {"no includes", false, 0, 0, {root}, false},
        {"direct includes only", true, 1, 0, {root, mid, classStore}, true},
        // Frozen lies beyond the depth below Mid; Store's own includes are still searched.
        {"two levels", true, 2, 0, {root, mid, frozen, classStore, deep}, true},
        {"every include once, through the cycle", true, 0, 0, {root, mid, frozen, classStore, deep}, false},
        {"depth -1 leaves out compiled stores at every level", true, 0, -1, {root, mid}, false},
    };
    for (const AttrLibraryCase& c : cases) {
        AttributeSearchState search;
        search.textCriteria.Set(L"level", false, false);
        search.textCriteria.name = true;
        search.options.searchSubObjects = c.includes;
        search.options.maxSubObjectDepth = c.maxDepth;
        CFindInfo found;
        bool cut = false;
        // cut tells that the depth limit left something out. Searching without includes or
        // starting at -1 also finds less, but does not set it.
        search.SearchLibrary(*store.GetRootLibrary(), store, found, cut, c.depth);
        std::vector<std::wstring> entries;
        for (const CFindEntry& entry : found.GetEntries()) entries.push_back(entry.name + L" | " + entry.text);
        // The order counts as well: Mid's branch ends with Frozen before Store and Deep are
        // listed.
        EXPECT_THAT(entries, ElementsAreArray(c.entries)) << c.what;
        EXPECT_EQ(cut, c.notAll) << c.what;
        // The option belongs to the caller, so the search has to leave it as it was set, whatever
        // it does on the way down.
        EXPECT_EQ(search.options.searchSubObjects, c.includes) << c.what;
    }
}

struct AttrOptionCase {
    const char* what;
    bool name;
    bool description;
    bool category;
    const wchar_t* pattern;
    std::vector<std::wstring> entries;
};

TEST_F(AttrSearchLibrary, OptionsAreTestedOnNameOrDescriptionOnly)
{
    // An empty pattern matches the attribute even with no field ticked, yet the option Red stays
    // out, as an option is tested just by a ticked name or description.
    const AttrOptionCase cases[] = {
        {"by name", true, false, false, L"red", {L"Red | Red"}},
        {"by description", false, true, false, L"level red", {L"Red | Red"}},
        {"a description is no name", true, false, false, L"level red", {}},
        {"another field", false, false, true, L"", {L"RootItem::RootLevel | RootLevel"}},
        {"no field", false, false, false, L"", {L"RootItem::RootLevel | RootLevel"}},
    };
    for (const AttrOptionCase& c : cases) {
        AttributeSearchState search;
        search.textCriteria.Set(c.pattern, false, false);
        search.textCriteria.name = c.name;
        search.textCriteria.description = c.description;
        search.textCriteria.category = c.category;
        CFindInfo found;
        bool cut = false;
        search.SearchLibrary(*store.GetRootLibrary(), store, found, cut, 0);
        std::vector<std::wstring> entries;
        for (const CFindEntry& entry : found.GetEntries()) entries.push_back(entry.name + L" | " + entry.text);
        EXPECT_THAT(entries, ElementsAreArray(c.entries)) << c.what;
    }
}

TEST_F(AttrSearchLibrary, AnOptionHitPointsAtItsEnumeration)
{
    FindName(L"green");
    state.SearchLibrary(*store.GetRootLibrary(), store, list, notAll, 0);
    // An option's entry has no owner before its name; the enumeration Colour appears only in the
    // location.
    EXPECT_THAT(EntriesWithLocations(), ElementsAre(L"Green | Green | 19 {19, Colour, Green, 0}"));
    EXPECT_THAT(log.Lines(), ElementsAre(L"[2] Searching route: ", L"[1]     Matched attribute Green"));
}

} // namespace
