#pragma once

#include "importstoretest.h"

#include "classstore/vxclassstore.h"
#include "import/importcontext.h"
#include "objectmodel/omvxclasslibrary.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace vxtest {

// The merge set in a temporary folder: a source store (Source.vxcl including
// Pumps.vxci) and the working store W (W.vxcl including Locked.vxci and the
// compiled Frozen.vxcs), each holding items of every merged kind under the
// same names, with GUIDs from a counter so that saved files are stable. The
// set's Shafts pair (source/Shafts.vxcl, w/Shafts.vxcl including the compiled
// Shafts.vxcs) is loaded only by the tests that ask for it.
class ImportMergeTest : public ImportStoreTest {
protected:
    ImportMergeTest() : ImportStoreTest("import_merge", 0x700)
    {
        source.SetModulePath(set.ModulePath());
    }

    // The files of W named are made read-only before W loads.
    void LoadBoth(const std::vector<std::string>& readOnlyFiles = {})
    {
        ASSERT_EQ(source.LoadRootLibrary(set.WideFile("source/Source.vxcl")).GetRootResult(), S_OK);
        for (const std::string& name : readOnlyFiles) ASSERT_EQ(::chmod(WorkFile(name).c_str(), 0444), 0);
        ASSERT_EQ(store.LoadRootLibrary(set.WideFile("w/W.vxcl")).GetRootResult(), S_OK);
        log.Clear();
    }

    template <class Item>
    const Item& SourceItem(const wchar_t* name) const
    {
        const Item* item = source.FindItem<Item>(name);
        EXPECT_NE(item, nullptr) << "no source item";
        return *item;
    }

    template <class Item>
    Item& WorkItem(const wchar_t* name)
    {
        Item* item = store.FindItem<Item>(name);
        EXPECT_NE(item, nullptr) << "no working item";
        return *item;
    }

    static ImportContext Context(bool overwrite, std::initializer_list<const wchar_t*> skipKeys = {})
    {
        ImportContext context;
        context.overrideDescription = overwrite;
        context.overrideCategoryName = overwrite;
        for (const wchar_t* key : skipKeys) context.skipKeys.Add(key);
        return context;
    }

    CVXClassStore source;
};

} // namespace vxtest
