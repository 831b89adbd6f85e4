/*
 * Exercises loading unit-of-measure definitions from an XML file into a class store, replacing
 * them with a file that is missing, and removing them with an empty path. The fixture base gives
 * the tests a temporary copy of the fixture set and records the log and the error display.
 * Quantity types are looked up after Combine, so a test that changes the definitions has to
 * combine again before it looks.
 */
#include "classstore/cstestsupport.h"
#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class UOMDefinitionsLoad : public vxtest::FixtureStoreTest {
protected:
    UOMDefinitionsLoad() : FixtureStoreTest("uom") {}
};

// The definitions come before every library of the store, so a library that
// defines the same names extends them.
TEST_F(UOMDefinitionsLoad, DefinitionsJoinTheStoreBeforeEveryLibrary)
{
    const std::wstring path = set.WideFile("PumpUnits.xml");
    ASSERT_EQ(store.LoadUOMDefinitions(path.c_str()), S_OK);
    store.Combine();
    const std::vector<std::wstring> lines = log.Lines();
    // The search must succeed before at + 1 is read. No root library was loaded, and the next
    // library processed logs an empty name.
    const auto at = std::find(lines.begin(), lines.end(), L"[1]   Processing Library CustomUOMs.vxci");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), L"[1]   Processing Library ");
    EXPECT_THAT(std::vector<std::wstring>(lines.begin(), lines.begin() + 2),
                ElementsAre(L"[2] Loading UOM Definitions from " + path + L" ...",
                            L"[2] Loading UOM Definitions from " + path + L" ... Finished"));
    const CCSQuantityType* flow = store.FindQuantityType(L"VolumeFlow");
    ASSERT_NE(flow, nullptr);
    ASSERT_EQ(flow->GetOwnUOMs().size(), 1u);
    EXPECT_EQ(vxtest::Text(flow->GetOwnUOMs().front()->GetDisplayName()), L"m\u00B3/h");
    EXPECT_NE(store.FindItem<CCSUnitSet>(L"Metric"), nullptr);
    EXPECT_EQ(vxtest::Text(flow->GetDefaultUOM(L"Metric")), L"m^3/h");
}

TEST_F(UOMDefinitionsLoad, FileThatCannotBeReadLeavesNoDefinitions)
{
    // The good load comes first, so the null library below shows that a failed load also drops the
    // definitions already held.
    ASSERT_EQ(store.LoadUOMDefinitions(set.WideFile("PumpUnits.xml").c_str()), S_OK);
    const std::wstring absent = set.WideFile("none.xml");
    EXPECT_TRUE(Failed(store.LoadUOMDefinitions(absent.c_str())));
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_THAT(errors.shown.front(), HasSubstr(L"Unable to load UOM XMl file " + absent));
    EXPECT_EQ(store.GetCustomUOMLibrary(), nullptr);
    // The closing log line appears for a failed load too, so "Finished" is no sign of success.
    EXPECT_TRUE(log.Contains(L"[2] Loading UOM Definitions from " + absent + L" ... Finished"));
}

TEST_F(UOMDefinitionsLoad, EmptyPathOnlyRemovesTheDefinitions)
{
    ASSERT_EQ(store.LoadUOMDefinitions(set.WideFile("PumpUnits.xml").c_str()), S_OK);
    // Without this the lines of the first load would hide whether the empty path logs anything.
    log.Clear();
    EXPECT_EQ(store.LoadUOMDefinitions(L""), S_OK);
    EXPECT_EQ(store.GetCustomUOMLibrary(), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    store.Combine();
    EXPECT_EQ(store.FindQuantityType(L"VolumeFlow"), nullptr);
}

} // namespace
