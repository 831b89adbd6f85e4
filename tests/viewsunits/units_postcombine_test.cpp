/*
 * Checks what loading Broken.vxcl leaves of its quantity types, units and unit sets when every
 * include is found, when one is missing, and when two types name each other as base. The combine
 * runs within the load, so each test calls Load and then compares the store's merged items, each
 * library's own definitions and modified mark, the severity 3 log lines or the file bytes. Edits
 * to the copied files have to come before Load.
 */
#include "viewsunits/units_fixture.h"

#include "objectmodel/omquantitytype.h"
#include "objectmodel/omunitset.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/csuom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::wstring>;

// Reads the definitions that one library holds, in stored order, not the store's merged items.
// Length can therefore appear for Units.vxci and for the root at once, and a comparison fails on a
// changed order as well as on a lost name.
std::vector<std::wstring> QuantityTypeNames(const COMVXClassLibrary& library)
{
    std::vector<std::wstring> names;
    for (const auto& definition : library.Definitions<COMQuantityType>()) names.emplace_back(definition->Name.view());
    return names;
}

class UnitsPostCombine : public vxtest::UnitsFixtureTest {};

// Every pruning rule once: a type no library defines any more, a base type
// that is not defined, a derived type whose base went in the first pass, units
// without a primary, defaults naming an undefined unit set, a unit set that
// goes in the same combine or a missing unit (a derived type looking in its
// base), display entries naming nothing.
TEST_F(UnitsPostCombine, WithEveryIncludeLoadedRemovesWhatNamesNothing)
{
    Load("Broken.vxcl");
    // The whole list is compared in order, which shows the passes: Flow goes first, then FlowRate,
    // because its base Flow has just gone. Length loses its default for Nautical before the unit
    // set Nautical is itself removed.
    EXPECT_EQ(LinesOfSeverity(3),
              (Lines{
                  L"    Some Units of Measure of Quantity Type Length have been removed as they are no longer in any "
                  L"included library",
                  L"    Removing unit default for undefined Unit Set Nautical from Quantity Type Length",
                  L"    Removing undefined UOM km used in Unit Set Metric from Quantity Type Length",
                  L"    Removing unit default for undefined Unit Set Imp from Quantity Type Length",
                  L"    Removing undefined Unit yd from the Display Order for Quantity Type Length",
                  L"    Removing Quantity Type Flow, it is no longer in any included library",
                  L"    Removing Quantity Type Gauge, it is derived from the Quantity Type Press that is not in any "
                  L"included library",
                  L"    Removing Quantity Type FlowRate, it is derived from the Quantity Type Flow that is not in any "
                  L"included library",
                  L"    Removing undefined UOM cm used in Unit Set Imperial from Quantity Type Diameter",
                  L"    Removing Unit Set Nautical, it is no longer in any included library",
              }));
    COMVXClassLibrary& units = Library(L"Units.vxci");
    EXPECT_TRUE(Root().IsModified());
    EXPECT_TRUE(units.IsModified());
    EXPECT_EQ(QuantityTypeNames(units), (std::vector<std::wstring>{L"Length", L"Diameter"}));
    EXPECT_EQ(QuantityTypeNames(Root()), (std::vector<std::wstring>{L"Loop1", L"Loop2", L"Length", L"Diameter"}));
    EXPECT_TRUE(Root().Definitions<COMUnitSet>().empty());
    EXPECT_EQ(store.FindQuantityType(L"Gauge"), nullptr);
    EXPECT_EQ(store.FindItem<CCSUnitSet>(L"Nautical"), nullptr);

    const std::string saved = SavedBytes(Root());
    EXPECT_EQ(saved.find("Flow"), std::string::npos);
    EXPECT_EQ(saved.find("Nautical"), std::string::npos);
    // The quotes are part of the search, so it matches a whole attribute value and not the letters
    // inside another name.
    EXPECT_EQ(saved.find("\"km\""), std::string::npos);
    EXPECT_EQ(saved.find("<UOMName>yd</UOMName>"), std::string::npos);
    EXPECT_NE(saved.find("<UnitSetUOM UnitSet=\"Metric\" UOM=\"l1\"/>"), std::string::npos);
    EXPECT_EQ(SavedBytes(units).find("Gauge"), std::string::npos);
}

// A missing include may hold what the pruned references name: nothing leaves
// the files and nothing is marked modified; the lines say what is kept.
TEST_F(UnitsPostCombine, WithAnIncludeMissingKeepsEveryDefinitionInItsLibrary)
{
    AddIncludeTo("Broken.vxcl", "Missing.vxci");
    // Taken after the include line was added, so the comparison below shows that the load itself
    // writes nothing to the file.
    const std::string before = Bytes("Broken.vxcl");
    Load("Broken.vxcl");
    COMVXClassLibrary& units = Library(L"Units.vxci");
    EXPECT_FALSE(Root().IsModified());
    EXPECT_FALSE(units.IsModified());
    EXPECT_EQ(QuantityTypeNames(units), (std::vector<std::wstring>{L"Length", L"Diameter", L"Gauge"}));
    EXPECT_EQ(QuantityTypeNames(Root()),
              (std::vector<std::wstring>{L"Loop1", L"Loop2", L"Flow", L"FlowRate", L"Length", L"Diameter"}));
    EXPECT_EQ(Root().Definitions<COMUnitSet>().size(), 1u);
    // Index 4 is Length in the order just checked: Loop1 is 0, Loop2 1, Flow 2 and FlowRate 3. A
    // type added before it in the fixture file would shift the index.
    const COMQuantityType& lengthExtension = *Root().Definitions<COMQuantityType>()[4];
    EXPECT_EQ(lengthExtension.UnitSetUOMs.size(), 3u);
    EXPECT_EQ(lengthExtension.UOMDisplayOrder.size(), 2u);
    EXPECT_EQ(Bytes("Broken.vxcl"), before);
    const Lines lines = LinesOfSeverity(3);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        L"    Unit references of Quantity Type Length that seem undefined are kept, as an included "
                        L"library did not load"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        L"    The definitions of Gauge stay in their libraries, as an included library did not load"),
              lines.end());
}

// Two types naming each other as base: the combine and every walk end.
TEST_F(UnitsPostCombine, BaseTypesNamingEachOtherEndEveryWalk)
{
    Load("Broken.vxcl");
    CCSQuantityType* loop1 = store.FindQuantityType(L"Loop1");
    CCSQuantityType* loop2 = store.FindQuantityType(L"Loop2");
    ASSERT_NE(loop1, nullptr);
    ASSERT_NE(loop2, nullptr);
    EXPECT_EQ(loop2->FindUOM(L"l1"), loop1->GetOwnUOMs()[0].get());
    EXPECT_EQ(loop1->FindUOM(L"l2"), loop2->GetOwnUOMs()[0].get());
    // A derived type takes its units from its base. From Loop1 the walk goes to Loop2, whose base
    // has already been visited, and ends there with Loop2's own unit: l2 is found and l1 is not.
    // From Loop2 it is the other way round.
    EXPECT_EQ(loop1->FindUOM(L"l1"), nullptr);
    std::vector<CCSUOM*> uoms;
    loop1->GetUOMs(uoms);
    ASSERT_EQ(uoms.size(), 1u);
    EXPECT_EQ(std::wstring(uoms[0]->GetName()), L"l2");
    // Defaults start at the type itself: Loop1 has its own default for Metric, and Loop2, which
    // has none, gets l1 through its base.
    EXPECT_EQ(std::wstring(loop1->GetDefaultUOM(L"Metric")), L"l1");
    EXPECT_EQ(std::wstring(loop2->GetDefaultUOM(L"Metric")), L"l1");
    EXPECT_EQ(std::wstring(loop2->GetFirstDisplayUOM()), L"l1");
    OwnedStringArray order;
    loop1->GetUOMDisplayOrder(order);
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(std::wstring(order[0].view()), L"l2");
}

} // namespace
