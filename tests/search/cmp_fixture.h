#pragma once

#include "classstore/loadfixture.h"
#include "search/compare/difftree.h"
#include "search/compare/librarycomparer.h"
#include "support/goldentext.h"

#include <gtest/gtest.h>

#include <string>

namespace cmptest {

// A fixture set of tests/fixtures/compare/cmp holding a working and a
// comparison library, each loaded into a store of its own.
class CompareLibrariesTest : public vxtest::FixtureStoreTest {
protected:
    explicit CompareLibrariesTest(const std::string& fixtureSet) : FixtureStoreTest("../compare/cmp/" + fixtureSet)
    {
        comparison.SetModulePath(set.ModulePath());
    }

    void Load(const char* workingFile, const char* comparisonFile)
    {
        ASSERT_EQ(store.LoadRootLibrary(set.WideFile(workingFile)).GetRootResult(), S_OK);
        ASSERT_EQ(comparison.LoadRootLibrary(set.WideFile(comparisonFile)).GetRootResult(), S_OK);
    }

    // The results text of comparing the loaded libraries.
    std::wstring Compare()
    {
        DiffTree tree;
        tree.StartResults();
        tree.AddSections();
        EXPECT_EQ(LibraryComparer(store, comparison, tree).Compare(), S_OK);
        return tree.ResultsText();
    }

    // The golden results text of the set.
    std::wstring Expected(const char* file) const { return vxtest::ReadGoldenText(set.File(file)); }

    CVXClassStore comparison;
};

} // namespace cmptest
