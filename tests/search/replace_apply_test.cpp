#include "search/replace_fixture.h"

#include "classstore/csitemtype.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "search/replace/applyreplacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ReplaceApply = vxtest::ReplaceFixtureTest;

const std::vector<std::string> kReplaceApplyFiles = {"Works.vxcl", "Parts.vxci", "Locked.vxci", "Base.vxcs"};

// A rename, a route, an option's description and a role's description
// written, then saved: the root matches its golden file, the role's change in
// the read-only Locked.vxci is warned about and the other files stay as they
// were.
TEST_F(ReplaceApply, WrittenValuesAreSavedAsTheGoldenFile)
{
    const std::string parts = FileBytes("Parts.vxci");
    const std::string locked = FileBytes("Locked.vxci");
    // Pump is listed once per library that defines it: the second row finds
    // the attribute renamed already and writes nothing.
    ApplyPendingValues(store,
                       std::vector<FoundRow>{Row(ItemAttribute, L"Pump", L"Flow", L"Throughput"),
                                             Row(ItemAttribute, L"Pump", L"Flow", L"Throughput")},
                       ReplaceProperty::Name);
    ApplyPendingValues(store, std::vector<FoundRow>{Row(ItemCompositeViewAttribute, L"PumpComposite", L"Rate",
                                                        L"Throughput")},
                       ReplaceProperty::Route);
    ApplyPendingValues(store,
                       std::vector<FoundRow>{Row(ItemEnumerationOption, L"Finish", L"Painted", L"Painted valve casing"),
                                             Row(ItemAttribute, L"Pump", L"Driver", L"Drive of the valve")},
                       ReplaceProperty::Description);
    SaveModified();

    EXPECT_EQ(FileBytes("Works.vxcl"), Golden("Works.vxcl"));
    EXPECT_EQ(FileBytes("Parts.vxci"), parts);
    EXPECT_EQ(FileBytes("Locked.vxci"), locked);
    const std::wstring path = folder_.WideFile("Project/Locked.vxci");
    EXPECT_TRUE(log.Contains(L"[3] Warning a change has been made to the read-only library \"Locked\""));
    EXPECT_TRUE(log.Contains(L"[3]   The file " + path + L" must be made writeable before you can save your changes"));
    EXPECT_EQ(log.Lines().size(), 2u) << "the warning's two lines alone";
}

// Rows that may not be changed, values equal to the current ones, empty
// pending values and rows the store does not have write nothing.
TEST_F(ReplaceApply, RowsWithNothingToWriteLeaveEveryFileAsItWas)
{
    struct Case {
        ReplaceProperty property;
        FoundRow row;
    };
    const std::vector<Case> cases = {
        {ReplaceProperty::Description, Row(ItemAttribute, L"Valve", L"Seat", L"Valve disc")},
        {ReplaceProperty::Name, Row(ItemEnumerationOption, L"Colour", L"Red", L"Crimson")},
        {ReplaceProperty::DisplayName, Row(ItemAttribute, L"Pump", L"Flow", L"Pump flow")},
        {ReplaceProperty::Description, Row(ItemClassViewAttribute, L"PumpSheet", L"Inlet.Size", L"")},
        {ReplaceProperty::Name, Row(ItemAttribute, L"Pump", L"Flow", L"")},
        {ReplaceProperty::Route, Row(ItemAttribute, L"Pump", L"Flow", L"Casing")},
        {ReplaceProperty::DisplayName, Row(ItemEnumerationOption, L"Finish", L"Painted", L"Gloss")},
        {ReplaceProperty::Name, Row(ItemAttribute, L"Pump", L"Missing", L"Found")},
        {ReplaceProperty::Route, Row(ItemCompositeViewAttribute, L"PumpComposite", L"Rate", L"Flow")},
    };
    std::vector<std::string> before;
    for (const std::string& file : kReplaceApplyFiles) before.push_back(FileBytes(file));
    for (const Case& c : cases) {
        ApplyPendingValues(store, std::vector<FoundRow>{c.row}, c.property);
        for (const auto& library : store.GetLibraries()) {
            EXPECT_FALSE(library->IsModified())
                << c.row.entry.text << L" " << std::wstring(library->GetFileName().view());
        }
    }
    SaveModified();
    for (std::size_t i = 0; i < kReplaceApplyFiles.size(); ++i) EXPECT_EQ(FileBytes(kReplaceApplyFiles[i]), before[i]);
    EXPECT_TRUE(log.Lines().empty());
}

// A setter that refuses is logged with the row and its reason, never taken as
// written, and the rows after it are still written.
TEST_F(ReplaceApply, ARefusedRowIsLoggedAndTheRestStillGo)
{
    ApplyPendingValues(store,
                       std::vector<FoundRow>{Row(ItemAttribute, L"Pump", L"Seal", L"Valve seal"),
                                             Row(ItemAttribute, L"Motor", L"Speed", L"Rotor speed")},
                       ReplaceProperty::Description);
    ApplyPendingValues(store, std::vector<FoundRow>{Row(ItemAttribute, L"Pump", L"Driver", L"Drive")},
                       ReplaceProperty::DisplayName);

    const std::vector<std::wstring> lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind(L"[3] Unable to change Seal in Pump: ", 0), 0u) << lines[0];
    EXPECT_GT(lines[0].size(), std::wstring(L"[3] Unable to change Seal in Pump: ").size()) << lines[0];
    EXPECT_EQ(lines[1].rfind(L"[3] Unable to change Driver in Pump: ", 0), 0u) << lines[1];
    EXPECT_EQ(std::wstring(store.FindClass(L"Motor")->FindAttribute(L"Speed", true)->GetDescription()),
              L"Rotor speed");
    EXPECT_EQ(std::wstring(store.FindClass(L"Pump")->FindAttribute(L"Seal", true)->GetDescription()), L"Shaft seal");
}

} // namespace
