/*
 * Loads an old-format class library and its include through the store and checks what the upgrade
 * in memory leaves behind: renamed libraries, modified flags, bindings with GUIDs and a fixed
 * sequence of log lines. Each test loads Old.qcl into a store of its own and then reads the
 * libraries, the recorded notices, the log or the files on disk. The tests rely on the root being
 * the first library of the store and its include the second. The load result is asserted before
 * anything else, because the later checks index into what the load produced.
 */
#include "classstore/cstestsupport.h"
#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omlegacyupgrade.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/csclassviewbinding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using vxtest::DefinitionNames;
using vxtest::ReadBytes;
using ::testing::ElementsAre;

// Old.qcl includes OldBase.qcl; its composite view PumpCV implements ViewA of
// Old and ViewB of OldBase.
class LegacyLoad : public vxtest::FixtureStoreTest {
protected:
    LegacyLoad() : FixtureStoreTest("legacy") {}
};

TEST_F(LegacyLoad, LegacyLibrariesAreUpgradedInMemoryOnce)
{
    ASSERT_EQ(store.LoadRootLibrary(set.WideFile("Old.qcl")).GetRootResult(), S_OK);
    // One notice for the whole load, although two libraries are upgraded.
    EXPECT_THAT(prompt.notices, ElementsAre(kLegacyUpgradeNotice));
    EXPECT_TRUE(store.IsUpgraded());
    EXPECT_TRUE(log.Contains(L"[2] Upgrading QCL"));
    // Asserted rather than expected, because the next lines index both entries.
    ASSERT_EQ(store.GetLibraries().size(), 2u);
    const COMVXClassLibrary& root = *store.GetLibraries()[0];
    const COMVXClassLibrary& base = *store.GetLibraries()[1];
    EXPECT_EQ(std::wstring(root.GetPath().view()), set.WideFile("Old.vxcl"));
    // The new extension depends on the role of the file: the root Old.qcl becomes .vxcl, the
    // include OldBase.qcl becomes .vxci.
    EXPECT_EQ(std::wstring(base.GetPath().view()), set.WideFile("OldBase.vxci"));
    ASSERT_EQ(root.Includes.size(), 1u);
    // The include text has to follow the rename, or the root would go on naming OldBase.qcl while
    // its library is called OldBase.vxci.
    EXPECT_EQ(std::wstring(root.Includes.front()->FileName.view()), L"OldBase.vxci");
    EXPECT_THAT(vxtest::FileNames(store.GetPrecedenceList()), ElementsAre(L"Old.vxcl", L"OldBase.vxci"));
    for (const COMVXClassLibrary* library : {&root, &base}) {
        EXPECT_EQ(library->Format, 1);
        EXPECT_TRUE(library->IsModified());
    }
    // Nothing is written before the user saves.
    EXPECT_FALSE(std::filesystem::exists(set.File("Old.vxcl")));
    // Compares the loaded copy byte for byte with the fixture it stems from, so a rewrite of the
    // old file in place would show.
    EXPECT_EQ(ReadBytes(set.File("Old.qcl")), ReadBytes(std::string(VX_FIXTURES_DIR) + "/stores/legacy/Old.qcl"));
}

// The upgrade makes both bindings beside the composite view; the combine moves
// the one of ViewB to ViewB's library and gives every binding its GUID.
TEST_F(LegacyLoad, BindingsEndBesideTheirClassViewsWithGuids)
{
    ASSERT_EQ(store.LoadRootLibrary(set.WideFile("Old.qcl")).GetRootResult(), S_OK);
    const COMVXClassLibrary& root = *store.GetLibraries()[0];
    const COMVXClassLibrary& base = *store.GetLibraries()[1];
    EXPECT_THAT(DefinitionNames(root.ClassViewBindings), ElementsAre(L"ViewA::PumpCV"));
    EXPECT_THAT(DefinitionNames(base.ClassViewBindings), ElementsAre(L"ViewB::PumpCV"));
    // Moving a binding to another library has to update its back pointer too, not just the list
    // that holds it.
    EXPECT_EQ(base.ClassViewBindings.front()->Library, &base);
    for (const auto& entry : store.Index<CCSClassViewBinding>()) {
        const COMClassViewBinding* primary = entry.item->GetPrimaryDefinition();
        ASSERT_NE(primary, nullptr);
        EXPECT_FALSE(primary->PrimaryGUID.IsNull()) << entry.name.c_str();
        // The combined item takes its GUID from the primary definition, so the two must agree.
        EXPECT_EQ(entry.item->GetGUID(), primary->PrimaryGUID) << entry.name.c_str();
    }
    StringPairMap mappings;
    store.FindItem<CCSClassViewBinding>(L"ViewB::PumpCV")->GetMappings(mappings);
    EXPECT_EQ(vxtest::AsMap(mappings), (std::map<std::wstring, std::wstring>{{L"b", L"x"}}));
}

// Each pass of the upgrade names itself once for every library, root first,
// before the combine of the upgraded libraries.
TEST_F(LegacyLoad, TheLogTellsEachPassForEachLibraryAndThenTheCombine)
{
    ASSERT_EQ(store.LoadRootLibrary(set.WideFile("Old.qcl")).GetRootResult(), S_OK);
    const std::vector<std::wstring> guidPass = {
        L"[1] Upgrade - Create GUIDs",
        L"[1] Upgrade - Create GUIDs for Enumerations",
        L"[1] Upgrade - Create GUIDs for Classes",
        L"[1] Upgrade - Create GUIDs for Associations",
        L"[1] Upgrade - Create GUIDs for Class Views",
        L"[1] Upgrade - Create GUIDs for Class View Attributes",
        L"[1] Upgrade - Create GUIDs for Composite Views",
        L"[1] Upgrade - Create GUIDs for Bindings",
    };
    std::vector<std::wstring> expected = {
        L"[1] Library Search Path(0) = " + set.SearchFolder(),
        L"[2] Loading Root Library " + set.WideFile("Old.qcl"),
        L"[1] Loading Include Library OldBase.qcl",
        L"[2] Upgrading QCL",
    };
    // The lines do not name their library, so the block of eight appears twice in a row: one
    // library gets its whole GUID pass before the next begins. Binding creation and finalizing
    // differ, as each of those runs over both libraries before the following step.
    for (int library = 0; library < 2; ++library) expected.insert(expected.end(), guidPass.begin(), guidPass.end());
    for (const wchar_t* line :
         {L"[1] Upgrade - Create Bindings", L"[1] Upgrade - Create Bindings", L"[1] Upgrade - Finalize",
          L"[1] Upgrade - Finalize", L"[2] Combining Class Libraries...", L"[1]     Reset CS Items",
          L"[1]     Compute library precedence list", L"[1] Library precedence order is : ", L"[1]   Old.vxcl",
          L"[1]   OldBase.vxci", L"[1]   Processing Library OldBase.vxci", L"[1]   Processing Library Old.vxcl",
          L"[1]     Post process items", L"[2] Combining Class Libraries...finished"}) {
        expected.emplace_back(line);
    }
    // Compares the complete log, 4 + 2 * 8 + 14 = 34 lines, so an added, lost or reordered line
    // fails. Precedence is listed root first, while processing starts with the include.
    EXPECT_EQ(log.Lines(), expected);
}

} // namespace
