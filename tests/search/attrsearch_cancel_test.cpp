/*
 * Checks that cancelling an attribute search stops it at once and keeps what was found so far. The
 * fixture writes a library with one very large class to a temporary folder, loads it, and installs
 * a pump that cancels on its first run. One test starts from the class and one from the library,
 * and both must end with the same 1001 entries.
 */
#include "classstore/csclass.h"
#include "classstore/loadfixture.h"
#include "globalinclude/findinfo.h"
#include "search/attributesearch/attributesearchstate.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Must stay above 1001, or Big would be finished before the pump has a chance to cancel.
constexpr int kAttrCancelAttributeCount = 1500;

// A class Big with many String attributes a0000, a0001, ..., then a class
// After and an enumeration, so that a search cut short inside Big has more to
// find behind it.
std::string AttrCancelFixtureText()
{
    std::string text = "<?xml version=\"1.0\"?>\n<VXClassLibrary Name=\"Big\" Format=\"1\">\n  <Header>\n"
                       "    <Version Major=\"1\" Minor=\"0\"/>\n  </Header>\n"
                       "  <Enumeration Name=\"E\" PrimaryGUID=\"{E0000000-0000-0000-0000-000000000001}\" "
                       "EnumIsClosed=\"1\" StoreAsInteger=\"0\">\n"
                       "    <Option Name=\"Opt\" IntegerValue=\"1\" Status=\"Enabled\"></Option>\n  </Enumeration>\n"
                       "  <Class Name=\"Big\" PrimaryGUID=\"{C1A55000-0000-0000-0000-000000000001}\"/>\n"
                       "  <Class Name=\"After\" PrimaryGUID=\"{C1A55000-0000-0000-0000-000000000002}\"/>\n"
                       "  <ClassAttributes PrimaryGUID=\"{C1A55000-0000-0000-0000-000000000001}\">\n"
                       "    <ClassName>Big</ClassName>\n";
    for (int i = 0; i < kAttrCancelAttributeCount; ++i) {
        char line[200];
        // The GUID ends in i + 1, so a1000 gets 000000001001, and Tail's number lies far beyond
        // the last of them. snprintf cuts at 199 characters, so a longer element would need a
        // larger buffer.
        std::snprintf(line, sizeof line,
                      "    <Attribute Name=\"a%04d\" PrimaryGUID=\"{A77B0000-0000-0000-0000-%012d}\" Type=\"String\" "
                      "Multiplicity=\"1\" DefaultFixed=\"0\"/>\n",
                      i, i + 1);
        text += line;
    }
    text += "  </ClassAttributes>\n"
            "  <ClassAttributes PrimaryGUID=\"{C1A55000-0000-0000-0000-000000000002}\">\n"
            "    <ClassName>After</ClassName>\n"
            "    <Attribute Name=\"Tail\" PrimaryGUID=\"{A77B0000-0000-0000-0000-100000000000}\" Type=\"String\" "
            "Multiplicity=\"1\" DefaultFixed=\"0\"/>\n"
            "  </ClassAttributes>\n</VXClassLibrary>\n";
    return text;
}

class AttrSearchCancel : public ::testing::Test {
protected:
    AttrSearchCancel()
    {
        // The file has to be on disk before the store can load it.
        vxtest::WriteBytes(folder.File("Big.vxcl"), AttrCancelFixtureText());
        EXPECT_EQ(store.LoadRootLibrary(folder.WideFile("Big.vxcl")).GetRootResult(), S_OK);
        // The pump presses Cancel the first time it runs, as the dialog's would.
        state.SetPump(SearchPump([this] {
            ++pumped;
            state.Cancel();
        }));
        // An empty pattern on the name matches every attribute, so the entry count tells how many
        // attributes were searched.
        state.textCriteria.Set(L"", false, false);
        state.textCriteria.name = true;
    }

    vxtest::ScopedTempFolder folder;
    vxtest::LogTranscript log;
    CVXClassStore store;
    AttributeSearchState state;
    CFindInfo list;
    bool notAll = false;
    int pumped = 0;
};

TEST_F(AttrSearchCancel, ThePumpRunsBeforeThe1002ndAttributeAndCancelStopsTheClassSearch)
{
    state.SearchFromClass(*store.FindItem<CCSClass>(L"Big"), list, notAll);
    EXPECT_EQ(pumped, 1);
    EXPECT_TRUE(state.IsCanceled());
    // The entries a0000 to a1000 make 1001, so a1001 is the first one left out. Asserted, because
    // back() needs a list that is not empty.
    ASSERT_EQ(list.GetCount(), 1001u);
    EXPECT_EQ(list.GetEntries().back().name, L"Big::a1000");
}

TEST_F(AttrSearchCancel, ACancelledLibrarySearchAddsNothingMore)
{
    state.SearchLibrary(*store.GetRootLibrary(), store, list, notAll, 0);
    // Still one run: after the cancel, the search does not go on to After or the enumeration,
    // where the pump could be called again.
    EXPECT_EQ(pumped, 1);
    ASSERT_EQ(list.GetCount(), 1001u);
    EXPECT_EQ(list.GetEntries().back().name, L"Big::a1000");
}

} // namespace
