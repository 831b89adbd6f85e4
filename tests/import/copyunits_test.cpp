/*
 * Checks the copying of unit sets and quantity types from the source store to the working store.
 * The fixture's helpers make the target item and then copy into it, and a derived quantity type is
 * given the already copied base type when it is made. The tests follow units, display order and
 * the default unit per unit set, where the result also depends on how many unit sets the working
 * store has at that moment. The last test compares the saved library with an expected file.
 */
#include "import/importcopies.h"

#include "import/impcopytestsupport.h"
#include "support/texthelpers.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/csuom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::Text;
using vxtest::Texts;

class CopyUnitsTest : public vxtest::ImportCopyTest {
protected:
    CopyUnitsTest() { LoadBoth(); }

    CCSUnitSet& CopiedUnitSet(const wchar_t* name)
    {
        CCSUnitSet* made = store.NewUnitSet(name, &Root());
        EXPECT_NE(made, nullptr);
        CopyUnitSet(*source.FindItem<CCSUnitSet>(name), *made);
        return *made;
    }

    // A null base makes a base type. For a derived type, base must be the type in the working
    // store and not the one in the source, so it has to be copied first.
    CCSQuantityType& CopiedQuantityType(const wchar_t* name, const CCSQuantityType* base)
    {
        CCSQuantityType* made = store.NewQuantityType(name, base, &Root());
        EXPECT_NE(made, nullptr);
        CopyQuantityType(*source.FindQuantityType(name), *made);
        return *made;
    }

    // Reads the pairs stored in the type's primary definition, as "unit set=unit". Defaults that
    // come from the base type do not appear here, which is what lets a test tell a stored default
    // from an inherited one.
    static std::vector<std::wstring> OwnDefaults(const CCSQuantityType& type)
    {
        std::vector<std::wstring> pairs;
        for (const StringPair& pair : type.GetPrimaryDefinition()->UnitSetUOMs) {
            pairs.push_back(Text(pair.name) + L"=" + Text(pair.value));
        }
        return pairs;
    }

    static std::vector<std::wstring> DisplayOrder(const CCSQuantityType& type)
    {
        OwnedStringArray order;
        type.GetUOMDisplayOrder(order);
        return Texts(order);
    }
};

TEST_F(CopyUnitsTest, UnitSetTakesTheCommonProperties)
{
    CCSUnitSet& imperial = CopiedUnitSet(L"Imperial");
    EXPECT_EQ(Text(imperial.GetDisplayName()), L"Imperial units");
    EXPECT_EQ(Text(imperial.GetDescription()), L"Feet and pounds.");
    EXPECT_EQ(Text(imperial.GetCategoryName()), L"Site");
    StringPairMap properties;
    imperial.GetCustomProperties(properties);
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(Text(properties[0].name), L"Region");
    EXPECT_EQ(Text(properties[0].value), L"US");
    // Copying the category also makes it known to the store: Site is now among the store's
    // category names.
    EXPECT_TRUE(store.GetCategoryNames().Find(L"Site").found);
}

struct UnitCase {
    const wchar_t* name;
    UOMFormula formula;
    double factor;
    double offset;
    const wchar_t* displayName;
};

TEST_F(CopyUnitsTest, BaseTypeTakesItsUnitsWithTheSameConversion)
{
    const std::vector<UnitCase> cases = {
        {L"m", UOMFormulaLinear, 1.0, 0.0, L"metre"},
        {L"ft", UOMFormulaLinear, 0.3048, 0.0, nullptr},
        {L"mm", UOMFormulaNotSet, 0.001, 0.25, nullptr},
    };
    CCSQuantityType& length = CopiedQuantityType(L"Length", nullptr);
    EXPECT_EQ(Text(length.GetDescription()), L"A distance.");
    EXPECT_EQ(Text(length.GetCategoryName()), L"Geometry");
    ASSERT_EQ(length.GetOwnUOMs().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const UnitCase& c = cases[i];
        const CCSUOM& uom = *length.GetOwnUOMs()[i];
        SCOPED_TRACE(testing::Message() << "unit " << i);
        EXPECT_EQ(Text(uom.GetName()), c.name);
        EXPECT_EQ(uom.GetFormula(), c.formula);
        // Exact comparison of doubles is intended: the factor must arrive as it was, without
        // rounding or recalculation.
        EXPECT_EQ(uom.GetFactor(), c.factor);
        EXPECT_EQ(uom.GetOffset(), c.offset);
        EXPECT_EQ(Text(uom.GetDisplayName()), Text(c.displayName));
    }
    // The display order is kept apart from the order of the units themselves, which is m, ft, mm
    // above.
    EXPECT_EQ(DisplayOrder(length), (std::vector<std::wstring>{L"ft", L"m", L"mm"}));
}

TEST_F(CopyUnitsTest, DerivedTypeTakesNoUnitsButItsOrderAndDefaults)
{
    CCSQuantityType& length = CopiedQuantityType(L"Length", nullptr);
    CCSQuantityType& depth = CopiedQuantityType(L"Depth", &length);
    // The units belong to Length; Depth refers to them by name in its display order and defaults.
    EXPECT_TRUE(depth.GetOwnUOMs().empty());
    EXPECT_EQ(Text(depth.GetBaseTypeName()), L"Length");
    EXPECT_EQ(Text(depth.GetDescription()), L"Below grade.");
    EXPECT_EQ(DisplayOrder(depth), (std::vector<std::wstring>{L"mm", L"m"}));
    // The default is found under Imperial although this test makes no unit set of that name in the
    // working store.
    EXPECT_EQ(Text(depth.GetDefaultUOM(L"Imperial")), L"mm");
}

// The unit sets are matched by position up to the smaller count, under the
// source's names: with one unit set in the working store only the source's
// first (Imperial) is visited.
TEST_F(CopyUnitsTest, UnitSetDefaultsGoAsFarAsBothStoresHaveUnitSets)
{
    struct Case {
        const char* label;
        bool addImperial;
        std::vector<std::wstring> lengthDefaults;
        std::vector<std::wstring> depthDefaults;
    };
    const std::vector<Case> cases = {
        // Length's Imperial default is its first display unit already.
        {"one unit set in the working store", false, {}, {L"Imperial=mm"}},
        // Depth's SI default comes from its base type, which the copy of Length gave.
        {"two unit sets in each store", true, {L"SI=m"}, {L"Imperial=mm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case loads its own working store, so the unit set added in one cannot raise the
        // count in another. The source store is shared.
        CVXClassStore work;
        ASSERT_EQ(work.LoadRootLibrary(WideWorkFile("W.vxcl")).GetRootResult(), S_OK);
        COMVXClassLibrary* root = work.GetRootLibrary();
        // The unit set must be there before the quantity types are copied, since the count decides
        // how many source unit sets are visited. With two, the source's second one, SI, is reached
        // as well, and Length gains SI=m.
        if (c.addImperial) {
            ASSERT_NE(work.NewUnitSet(L"Imperial", root), nullptr);
        }
        CCSQuantityType* length = work.NewQuantityType(L"Length", nullptr, root);
        CopyQuantityType(*source.FindQuantityType(L"Length"), *length);
        // Depth is made on the Length that has just been copied, so it can inherit that type's SI
        // default and stores only Imperial=mm itself.
        CCSQuantityType* depth = work.NewQuantityType(L"Depth", length, root);
        CopyQuantityType(*source.FindQuantityType(L"Depth"), *depth);
        EXPECT_EQ(OwnDefaults(*length), c.lengthDefaults);
        EXPECT_EQ(OwnDefaults(*depth), c.depthDefaults);
    }
}

TEST_F(CopyUnitsTest, SavedUnitsAreTheSourceUnits)
{
    // The unit set goes first so that the working store has two when the types are copied, and the
    // defaults for both source unit sets are considered.
    CopiedUnitSet(L"Imperial");
    CCSQuantityType& length = CopiedQuantityType(L"Length", nullptr);
    CopiedQuantityType(L"Depth", &length);
    EXPECT_EQ(SavedBytes(Root()), Expected("W_with_units.vxcl"));
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
