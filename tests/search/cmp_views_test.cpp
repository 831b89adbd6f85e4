#include "cmp_fixture.h"

#include "viewsunits/cscompositeview.h"

#include <gtest/gtest.h>

namespace {

class CompareViews : public cmptest::CompareLibrariesTest {
protected:
    CompareViews() : CompareLibrariesTest("views") {}
};

// The pair differs in the application properties of a class view, in every
// kind of class view and composite view attribute row, in attribute mappings
// (another target, a mapping only in the comparison library, a binding only
// there) and in a hidden view, which shows as its top view and node attribute,
// while a hidden view only the working library has is listed by its own name.
// Letter case alone, and an attribute unmapped on both sides, show nothing.
TEST_F(CompareViews, EveryPropertyRowGivesItsMessageSectionAndValues)
{
    Load("Working.vxcl", "Comparison.vxcl");
    EXPECT_EQ(Compare(), Expected("expected.txt"));
}

// The comparison only reads: neither library is marked modified, and no item
// of one appears in the other.
TEST_F(CompareViews, NeitherStoreChanges)
{
    Load("Working.vxcl", "Comparison.vxcl");
    const bool workingModified = store.GetRootLibrary()->IsModified();
    const bool comparisonModified = comparison.GetRootLibrary()->IsModified();
    (void)Compare();
    EXPECT_EQ(store.GetRootLibrary()->IsModified(), workingModified);
    EXPECT_EQ(comparison.GetRootLibrary()->IsModified(), comparisonModified);
    EXPECT_EQ(comparison.FindItem<CCSCompositeView>(L"Summary"), nullptr);
}

} // namespace
