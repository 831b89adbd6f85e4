#pragma once

#include "classstore/csclass.h"
#include "classstore/loadfixture.h"
#include "globalinclude/findinfo.h"
#include "search/attributesearch/attributesearchstate.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace attrsearch {

// A fixture set of tests/fixtures/search/attr loaded from its root library,
// with a search state, a find list and a not-all flag ready for one search.
class AttrSearchTest : public vxtest::FixtureStoreTest {
protected:
    AttrSearchTest(const std::string& fixtureSet, const char* rootFile)
        : FixtureStoreTest("../search/attr/" + fixtureSet)
    {
        EXPECT_EQ(store.LoadRootLibrary(set.WideFile(rootFile)).GetRootResult(), S_OK);
        log.Clear();
    }

    template <class Item>
    Item& Named(const wchar_t* name)
    {
        Item* item = store.FindItem<Item>(name);
        if (item == nullptr) throw std::runtime_error("no item of the name in the fixture");
        return *item;
    }

    // The name field alone, matched as a plain text.
    void FindName(const wchar_t* pattern)
    {
        state.textCriteria.Set(pattern, false, false);
        state.textCriteria.name = true;
    }

    // Each entry as "name | text".
    std::vector<std::wstring> Entries() const
    {
        std::vector<std::wstring> entries;
        for (const CFindEntry& entry : list.GetEntries()) entries.push_back(entry.name + L" | " + entry.text);
        return entries;
    }

    // Each entry with its kind and location: "name | text | kind {kind, construct, sub, index}".
    std::vector<std::wstring> EntriesWithLocations() const
    {
        std::vector<std::wstring> entries;
        for (const CFindEntry& entry : list.GetEntries()) {
            const CLocationObject& at = entry.location;
            entries.push_back(entry.name + L" | " + entry.text + L" | " + std::to_wstring(entry.kind) + L" {" +
                              std::to_wstring(at.kind) + L", " + at.constructName + L", " + at.subName + L", " +
                              std::to_wstring(at.index) + L"}");
        }
        return entries;
    }

    AttributeSearchState state;
    CFindInfo list;
    bool notAll = false;
};

} // namespace attrsearch
