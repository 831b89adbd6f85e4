#include "import/importmerges.h"

#include "import/impmergetestsupport.h"
#include "support/texthelpers.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/csuom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::Text;
using vxtest::Texts;

using Lines = std::vector<std::wstring>;

// Units are merged only between two base types; the display order and the
// unit-set defaults of any two types.
struct QuantityCase {
    const char* label;
    const wchar_t* name;
    Lines lines;
    std::vector<std::wstring> ownUOMs;
    std::vector<std::wstring> displayOrder;
    const wchar_t* siDefault;
};

class MergeQuantityTypeTest : public vxtest::ImportMergeTest, public ::testing::WithParamInterface<QuantityCase> {};

TEST_P(MergeQuantityTypeTest, MergesUnitsOrderAndDefaults)
{
    LoadBoth();
    const QuantityCase& row = GetParam();
    CCSQuantityType& type = WorkItem<CCSQuantityType>(row.name);
    MergeQuantityType(Context(false), SourceItem<CCSQuantityType>(row.name), type);

    EXPECT_EQ(log.Lines(), row.lines);
    std::vector<std::wstring> uoms;
    for (const auto& uom : type.GetOwnUOMs()) uoms.emplace_back(uom->GetName());
    EXPECT_EQ(uoms, row.ownUOMs);
    OwnedStringArray order;
    type.GetUOMDisplayOrder(order);
    EXPECT_EQ(Texts(order), row.displayOrder);
    EXPECT_EQ(Text(type.GetDefaultUOM(L"SI")), row.siDefault);
}

INSTANTIATE_TEST_SUITE_P(
    QuantityTypes, MergeQuantityTypeTest,
    ::testing::Values(
        // Two base types: m is in both (its display name merged), ft is added.
        QuantityCase{"BothBase",
                     L"Length",
                     {L"[2] Overriding Display Name for Quantity Type Length",
                      L"[2] Overriding Display Name for Unit of Measurement m",
                      L"[2] Adding UOM ft to Quantity Type Length",
                      L"[2] Overriding UOM display order for Quantity Type Length",
                      L"[2] Overriding default UOM in Unit Set SI for Quantity Type Length"},
                     {L"m", L"ft"},
                     {L"ft", L"m"},
                     L"ft"},
        // The source's Width is derived from Length; W's is a base type with
        // its own unit. Once the order is merged, W's default (its first
        // display unit) is the source's already.
        QuantityCase{"SourceDerived",
                     L"Width",
                     {L"[2] Overriding UOM display order for Quantity Type Width"},
                     {L"in"},
                     {L"ft", L"m"},
                     L"ft"},
        // W's Depth is derived from Length; the source's is a base type with
        // the unit cm, which is not added.
        QuantityCase{"TargetDerived",
                     L"Depth",
                     {L"[2] Overriding UOM display order for Quantity Type Depth",
                      L"[2] Overriding default UOM in Unit Set SI for Quantity Type Depth"},
                     {},
                     {L"cm"},
                     L"cm"}),
    [](const ::testing::TestParamInfo<QuantityCase>& info) { return std::string(info.param.label); });

class MergeUnitsFileTest : public vxtest::ImportMergeTest {};

// The added ft is a copy of the source's (factor 0.3048); m keeps W's
// conversion. Size gains B with the source's value 5, which W's C holds
// already; a and A are one option.
TEST_F(MergeUnitsFileTest, MergedUnitsAndOptionsAreWrittenToTheirDefinitions)
{
    LoadBoth();
    MergeQuantityType(Context(false), SourceItem<CCSQuantityType>(L"Length"), WorkItem<CCSQuantityType>(L"Length"));
    log.Clear();
    CCSEnumeration& size = WorkItem<CCSEnumeration>(L"Size");
    MergeEnumeration(Context(false), SourceItem<CCSEnumeration>(L"Size"), size);

    EXPECT_EQ(log.Lines(), (Lines{L"[2] Overriding Display Name for Enumeration Size",
                                  L"[2] Adding new option B to Enumeration Size"}));
    std::vector<COMOption*> options;
    size.GetOptions(options);
    std::vector<std::wstring> values;
    for (const COMOption* option : options) {
        values.push_back(Text(option->Name) + L"=" + std::to_wstring(option->IntegerValue));
    }
    EXPECT_EQ(values, (std::vector<std::wstring>{L"A=0", L"C=5", L"B=5"}));
    EXPECT_DOUBLE_EQ(WorkItem<CCSQuantityType>(L"Length").FindUOM(L"ft")->GetFactor(), 0.3048);
    EXPECT_EQ(SavedBytes(Root()), Expected("W_units.vxcl"));
}

// A unit set is merged by its common properties alone.
TEST_F(MergeUnitsFileTest, UnitSetTakesTheCommonProperties)
{
    LoadBoth();
    CCSUnitSet& si = WorkItem<CCSUnitSet>(L"SI");
    ImportCommonProperties(Context(true), SourceItem<CCSUnitSet>(L"SI"), si);

    EXPECT_EQ(log.Lines(), (Lines{L"[2] Overriding Display Name for Units Set SI"}));
    EXPECT_EQ(Text(si.GetDisplayName()), L"Metric units");
}

} // namespace
