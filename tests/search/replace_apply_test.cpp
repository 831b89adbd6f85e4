#include "search/replace_fixture.h"

#include "classstore/csitemtype.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "objectmodel/omenumeration.h"
#include "objectmodel/omvxclasslibrary.h"
#include "search/replace/applyreplacement.h"
#include "viewsunits/csenumeration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ReplaceApply = vxtest::ReplaceFixtureTest;

// Coating's option Matt, which only the definition in Locked.vxci holds.
COMOption& MattOption(const CVXClassStore& store)
{
    COMOption* matt = nullptr;
    for (COMEnumeration* definition : store.FindItem<CCSEnumeration>(L"Coating")->GetDefinitions()) {
        if (COMOption* option = definition->FindOption(L"Matt")) matt = option;
    }
    EXPECT_NE(matt, nullptr);
    return *matt;
}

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

// An option held by a library whose file is read-only is written with the
// warning and marks that library changed; saving it is still refused and its
// file stays as it was.
TEST_F(ReplaceApply, AnOptionInAReadOnlyFileIsWrittenWithTheWarning)
{
    const std::string locked = FileBytes("Locked.vxci");
    const std::string parts = FileBytes("Parts.vxci");
    ApplyPendingValues(store, std::vector<FoundRow>{Row(ItemEnumerationOption, L"Coating", L"Matt", L"Flat coat")},
                       ReplaceProperty::Description);

    const COMOption& matt = MattOption(store);
    EXPECT_EQ(std::wstring(matt.Description.view()), L"Flat coat");
    const std::wstring path = folder_.WideFile("Project/Locked.vxci");
    EXPECT_THAT(log.Lines(), ElementsAre(L"[3] Warning a change has been made to the read-only library \"Locked\"",
                                         L"[3]   The file " + path +
                                             L" must be made writeable before you can save your changes"));
    COMVXClassLibrary& lockedLibrary = *matt.Owner->Library;
    EXPECT_EQ(std::wstring(lockedLibrary.Name.view()), L"Locked");
    EXPECT_TRUE(lockedLibrary.IsModified());
    EXPECT_FALSE(store.FindItem<CCSEnumeration>(L"Coating")->GetLibraryForEdits()->IsModified());
    OMLibraryFileWriter writer;
    EXPECT_EQ(lockedLibrary.Save(writer), E_FAIL);
    SaveModified();
    EXPECT_EQ(FileBytes("Locked.vxci"), locked);
    EXPECT_EQ(FileBytes("Parts.vxci"), parts);
}

// A library that did not load completely takes no option change, whatever its
// file allows.
TEST_F(ReplaceApply, AnOptionInAPartlyLoadedLibraryIsNotWritten)
{
    COMOption& matt = MattOption(store);
    matt.Owner->Library->MarkLoadFailed();
    log.Clear();
    ApplyPendingValues(store, std::vector<FoundRow>{Row(ItemEnumerationOption, L"Coating", L"Matt", L"Flat coat")},
                       ReplaceProperty::Description);
    EXPECT_EQ(std::wstring(matt.Description.view()), L"Dull coat");
    EXPECT_FALSE(matt.Owner->Library->IsModified());
    EXPECT_TRUE(log.Lines().empty());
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
