/*
 * Loads roots of the plant fixture set and checks the result from end to end: the log, the
 * precedence list, the combined items and the state of each library afterwards. A load reads the
 * root and its includes, computes the precedence list, processes the libraries from the last in
 * that list to the root, and finishes with a post-processing step. Several roots differ in one
 * respect, such as a missing include, a broken include or a view node without bindings, so that
 * its effect stands out against the clean set. Messages, notices and log lines are collected by
 * the fixture and compared with exact texts or counts.
 */
#include "classstore/csclass.h"
#include "classstore/cstestsupport.h"
#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::FileNames;
using vxtest::AsMap;
using vxtest::OptionNames;
using vxtest::Text;
using vxtest::Texts;
using vxtest::UOMNames;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PlantLoad : public vxtest::FixtureStoreTest {
protected:
    PlantLoad() : FixtureStoreTest("plant") {}

    // Returns the root's result alone. A missing or broken include still gives S_OK here, so tests
    // of those cases must look at the shown errors or the libraries.
    HRESULT Load(const std::string& root)
    {
        return store.LoadRootLibrary(set.WideFile("Project/" + root)).GetRootResult();
    }
};

TEST_F(PlantLoad, TheCleanSetLogsItsLoadAndCombine)
{
    ASSERT_EQ(Load("Plant.vxcl"), S_OK);
    const std::wstring root = set.WideFile("Project/Plant.vxcl");
    // The second mention of Piping.vxci is logged but not loaded again. Extras.vxci is loaded and
    // then dropped by the combine, as it is missing from the precedence list. Processing runs
    // through that list backwards, from Units.vxcs to Plant.vxcl, so definitions of the root are
    // met after the ones they build on.
    EXPECT_THAT(log.Lines(),
                ElementsAre(L"[1] Library Search Path(0) = " + set.SearchFolder(), L"[2] Loading Root Library " + root,
                            L"[1] Loading Include Library Piping.vxci", L"[1] Loading Include Library Extras.vxci",
                            L"[1] Loading Include Library SystemModel.vxcs", L"[1] Loading Include Library Units.vxcs",
                            L"[1] Loading Include Library Piping.vxci", L"[1]    library already included.",
                            L"[2] Combining Class Libraries...", L"[1]     Reset CS Items",
                            L"[1]     Compute library precedence list", L"[1] Library precedence order is : ",
                            L"[1]   Plant.vxcl", L"[1]   Piping.vxci", L"[1]   SystemModel.vxcs", L"[1]   Units.vxcs",
                            L"[3]     Removing library Extras.vxci - it is no longer referenced directly or indirectly",
                            L"[1]   Processing Library Units.vxcs", L"[1]   Processing Library SystemModel.vxcs",
                            L"[1]   Processing Library Piping.vxci", L"[1]   Processing Library Plant.vxcl",
                            L"[1]     Post process items", L"[2] Combining Class Libraries...finished"));
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_TRUE(prompt.notices.empty());
}

// Names the library of each definition of the class, in the order in which the combined item holds
// them.
std::vector<std::wstring> DefinitionLibraries(const CCSClass& item)
{
    std::vector<std::wstring> names;
    for (const COMClass* definition : item.GetDefinitions())
        names.emplace_back(definition->Library->GetFileName().view());
    return names;
}

TEST_F(PlantLoad, TheCleanSetCombinesIntoTheEffectiveItems)
{
    ASSERT_EQ(Load("Plant.vxcl"), S_OK);
    EXPECT_THAT(FileNames(store.GetPrecedenceList()),
                ElementsAre(L"Plant.vxcl", L"Piping.vxci", L"SystemModel.vxcs", L"Units.vxcs"));
    // Combining a clean set must not mark a library as modified, or merely opening it would ask
    // for a save.
    for (const auto& library : store.GetLibraries())
        EXPECT_FALSE(library->IsModified()) << library->GetFileName().c_str();

    const CCSClass* equipment = store.FindClass(L"equipment");
    ASSERT_NE(equipment, nullptr);
    // Definitions stand in processing order, the system model's before the root's, which is the
    // reverse of the precedence list. The name is asked for in lower case because lookup ignores
    // case.
    EXPECT_THAT(DefinitionLibraries(*equipment), ElementsAre(L"SystemModel.vxcs", L"Plant.vxcl"));
    EXPECT_EQ(Text(equipment->GetDescription()), L"Equipment of the pump station.");
    StringPairMap properties;
    equipment->GetCustomProperties(properties);
    // Custom properties of the definitions end up in one map.
    EXPECT_EQ(AsMap(properties), (std::map<std::wstring, std::wstring>{{L"Legacy", L"yes"}, {L"Owner", L"Ops"}}));
    ASSERT_EQ(equipment->GetOwnAttributes().size(), 1u);
    EXPECT_EQ(Text(equipment->GetOwnAttributes().front()->GetDisplayName()), L"Dry weight");
    EXPECT_EQ(Text(store.FindClass(L"Pipe")->GetDisplayName()), L"Pipe run");
    EXPECT_EQ(store.FindClass(L"Strainer"), nullptr);

    const CCSClass* pump = store.FindClass(L"Pump");
    ASSERT_NE(pump, nullptr);
    ASSERT_EQ(pump->GetRoleAttributes().size(), 1u);
    EXPECT_EQ(Text(pump->GetRoleAttributes().front()->GetName()), L"Driver");

    EXPECT_THAT(OptionNames(*store.FindItem<CCSEnumeration>(L"Colour")), ElementsAre(L"Blue", L"Green", L"Red"));
    const CCSQuantityType* length = store.FindQuantityType(L"Length");
    ASSERT_NE(length, nullptr);
    EXPECT_THAT(UOMNames(*length), ElementsAre(L"m", L"mm", L"ft"));
    // The default unit depends on the unit set: for Site it is mm, although m comes first in the
    // list of units.
    EXPECT_EQ(Text(length->GetDefaultUOM(L"Site")), L"mm");
    OwnedStringArray order;
    store.FindQuantityType(L"PipeSize")->GetUOMDisplayOrder(order);
    EXPECT_THAT(Texts(order), ElementsAre(L"mm", L"ft"));
    EXPECT_NE(store.FindItem<CCSUnitSet>(L"Site"), nullptr);

    // Names are gathered over the libraries and come back sorted, without duplicates.
    EXPECT_THAT(Texts(store.GetCategoryNames()),
                ElementsAre(L"Electrical", L"General", L"Geometry", L"Mechanical", L"Piping", L"Rotating"));
    EXPECT_THAT(Texts(store.GetDisciplineNames()), ElementsAre(L"Mechanical", L"Piping", L"Process"));

    // A view can be looked up by its GUID as well as by name. The qualified name shows that this
    // one is the node Inlet below PumpDatasheet.
    const CCSClassView* hidden = store.FindItem<CCSClassView>(L"{F1E30000-0000-0000-0000-000000000002}");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->GetQualifiedName(), L"PumpDatasheet.Inlet");
    std::vector<CCSClassViewBinding*> bindings;
    hidden->GetBindings(bindings);
    EXPECT_EQ(bindings.size(), 2u);
}

// The compiled stores lie in folders below the search folder: "base" is walked
// before "Old" (case does not count), whose Units.vxcs is a decoy with a yard.
// A folder link back up would loop a walk that followed it.
TEST_F(PlantLoad, SearchFolderWalkIsSortedWithoutRegardToCaseAndNeverFollowsLinks)
{
    // Alink sorts before base, so a walk that followed links would enter it first and come back to
    // the same folder again and again. The link is made in the fixture's set before the load
    // starts.
    std::filesystem::create_directory_symlink(set.File("WorkspaceLibraries/DataModel"),
                                              set.File("WorkspaceLibraries/DataModel/Alink"));
    ASSERT_EQ(Load("Plant.vxcl"), S_OK);
    const COMVXClassLibrary* units = store.GetPrecedenceList().back();
    // The path tells the two files of the same name apart; the units checked below confirm that
    // the contents came from the right one, as the decoy would add a yard.
    EXPECT_EQ(std::wstring(units->GetPath().view()), set.SearchFolder() + L"/base/Units.vxcs");
    EXPECT_THAT(UOMNames(*store.FindQuantityType(L"Length")), ElementsAre(L"m", L"mm", L"ft"));
}

TEST_F(PlantLoad, IncludesFoundWithoutRegardToCase)
{
    ASSERT_EQ(Load("CaseInclude.vxcl"), S_OK);
    EXPECT_TRUE(errors.shown.empty()) << errors.shown.front();
    EXPECT_THAT(FileNames(store.GetPrecedenceList()),
                ElementsAre(L"CaseInclude.vxcl", L"Piping.vxci", L"SystemModel.vxcs", L"Units.vxcs"));
    // Index 2 is SystemModel.vxcs in the list just checked. The path must carry the spelling of
    // the disk.
    EXPECT_EQ(std::wstring(store.GetPrecedenceList()[2]->GetPath().view()),
              set.SearchFolder() + L"/Core/SystemModel.vxcs");
}

// The missing include's definitions may be what the root's extensions extend:
// they stay in the root, which is not modified.
TEST_F(PlantLoad, MissingIncludeIsShownAndTheOrphansStay)
{
    ASSERT_EQ(Load("MissingInclude.vxcl"), S_OK);
    const std::wstring root = set.WideFile("Project/MissingInclude.vxcl");
    EXPECT_THAT(errors.shown, ElementsAre(L"Could not find library include Missing.vxci, included from " + root));
    const COMVXClassLibrary& library = *store.GetRootLibrary();
    // The include that was not found keeps its place in the root's list, so a later save still
    // names it. It has no library and is therefore absent from the precedence list below.
    ASSERT_EQ(library.Includes.size(), 3u);
    EXPECT_EQ(std::wstring(library.Includes[1]->FileName.view()), L"Missing.vxci");
    EXPECT_THAT(FileNames(store.GetPrecedenceList()),
                ElementsAre(L"MissingInclude.vxcl", L"Piping.vxci", L"SystemModel.vxcs", L"Units.vxcs"));
    EXPECT_TRUE(store.KeepsOrphanedDefinitions());
    EXPECT_EQ(library.QuantityTypes.size(), 1u);
    EXPECT_EQ(library.Classes.size(), 1u);
    EXPECT_FALSE(library.IsModified());
    // The combined item is gone although its definition stays: with no primary definition loaded
    // there is nothing to extend. Both log lines below are needed to tell this from a deletion.
    EXPECT_EQ(store.FindQuantityType(L"Flow"), nullptr);
    EXPECT_TRUE(log.Contains(L"[3]     Removing Quantity Type Flow, it is no longer in any included library"));
    EXPECT_TRUE(log.Contains(
        L"[3]     The definitions of Flow stay in their libraries, as an included library did not load"));
}

// The counterpart of the missing include: with every include present, an extension without a
// primary cannot belong to something that failed to load. Its definitions are removed from the
// root, which then counts as modified.
TEST_F(PlantLoad, WithEveryIncludeLoadedOrphansAreDeleted)
{
    ASSERT_EQ(Load("Orphans.vxcl"), S_OK);
    const COMVXClassLibrary& library = *store.GetRootLibrary();
    EXPECT_FALSE(store.KeepsOrphanedDefinitions());
    EXPECT_TRUE(library.QuantityTypes.empty());
    EXPECT_TRUE(library.Classes.empty());
    EXPECT_TRUE(library.IsModified());
    EXPECT_TRUE(log.Contains(L"[3]     Removing Quantity Type Flow, it is no longer in any included library"));
}

TEST_F(PlantLoad, IncludeThatFailsToParseIsShownAndNeverSaved)
{
    ASSERT_EQ(Load("BrokenInclude.vxcl"), S_OK);
    ASSERT_EQ(errors.shown.size(), 1u);
    ASSERT_EQ(store.GetLibraries().size(), 2u);
    const COMVXClassLibrary& broken = *store.GetLibraries()[1];
    EXPECT_TRUE(broken.IsLoadFailed());
    // The library in memory holds just the part read before the fault, and saving it would replace
    // the file with that part.
    EXPECT_TRUE(broken.IsReadOnly());
    // What was read before the fault still counts.
    EXPECT_NE(store.FindClass(L"Valve"), nullptr);
    // A partly read include counts like a missing one, because the unread rest may hold the
    // primary of an extension.
    EXPECT_TRUE(store.KeepsOrphanedDefinitions());
}

TEST_F(PlantLoad, RootThatCannotBeReadIsAnOpenFailure)
{
    struct Case {
        const char* file;
        const wchar_t* shown;
    };
    for (const Case& c :
         {Case{"Truncated.vxcl", L"unclosed token"}, Case{"NotALibrary.vxcl", L"is not a class library file"},
          Case{"Absent.vxcl", L"Absent.vxcl"}}) {
        // Each case gets a new store, but the log and the shown errors belong to the fixture and
        // are shared, so both are cleared first. The module path has to be set again too, since a
        // new store takes the running program's.
        CVXClassStore failed;
        failed.SetModulePath(set.ModulePath());
        log.Clear();
        errors.shown.clear();
        const LoadOutcome outcome = failed.LoadRootLibrary(set.WideFile(std::string("Project/") + c.file));
        EXPECT_TRUE(Failed(outcome.GetRootResult())) << c.file;
        ASSERT_EQ(errors.shown.size(), 1u) << c.file;
        EXPECT_THAT(errors.shown.front(), HasSubstr(c.shown));
        // A root that could not be read ends the load before the combine.
        EXPECT_FALSE(log.Contains(L"[2] Combining Class Libraries...")) << c.file;
    }
}

TEST_F(PlantLoad, EmptyPathCombinesTheEmptyRootWithoutUpgrade)
{
    ASSERT_EQ(store.LoadRootLibrary(L"").GetRootResult(), S_OK);
    EXPECT_TRUE(prompt.notices.empty());
    EXPECT_FALSE(store.IsUpgraded());
    // An upgraded library has Format 1. The empty root keeps 0 and must not be taken for an old
    // library that needs an upgrade.
    EXPECT_EQ(store.GetRootLibrary()->Format, 0);
    EXPECT_FALSE(store.GetRootLibrary()->IsModified());
    EXPECT_TRUE(log.Contains(L"[2] Combining Class Libraries...finished"));
}

// The system model includes Piping.vxci, which a new document does not have.
TEST_F(PlantLoad, SystemModelComesFromTheSearchPath)
{
    store.LoadSystemModel();
    const COMVXClassLibrary& root = *store.GetRootLibrary();
    // Unlike the load of an empty path, this one sets up a root of the current format with the
    // system model as its single include.
    EXPECT_EQ(root.Format, 1);
    ASSERT_EQ(root.Includes.size(), 1u);
    EXPECT_EQ(std::wstring(root.Includes.front()->FileName.view()), L"SystemModel.vxcs");
    // The root has no file yet, so its name in the list is empty.
    EXPECT_THAT(FileNames(store.GetPrecedenceList()), ElementsAre(L"", L"SystemModel.vxcs", L"Units.vxcs"));
    // The search path does not help here: Piping.vxci is not a compiled store, so it is looked for
    // beside SystemModel.vxcs alone.
    EXPECT_THAT(errors.shown, ElementsAre(L"Could not find library include Piping.vxci, included from " +
                                          set.SearchFolder() + L"/Core/SystemModel.vxcs"));
    EXPECT_NE(store.FindClass(L"Equipment"), nullptr);
}

TEST_F(PlantLoad, NodeViewWithoutBindingsIsBoundLikeItsParent)
{
    ASSERT_EQ(Load("NodeNoBindings.vxcl"), S_OK);
    const std::vector<std::wstring> lines = log.Lines();
    const auto first = std::find(lines.begin(), lines.end(), L"[1]     Post process items");
    ASSERT_NE(first, lines.end());
    // Starts after the marker line, so the two created bindings are seen to belong to
    // post-processing and to be the last work before the combine ends.
    EXPECT_THAT(
        std::vector<std::wstring>(first + 1, lines.end()),
        ElementsAre(L"[3] Creating missing binding for to Composite MotorComposite for node PumpDatasheet.Inlet",
                    L"[3] Creating missing binding for to Composite PumpComposite for node PumpDatasheet.Inlet",
                    L"[2] Combining Class Libraries...finished"));
    const COMVXClassLibrary& root = *store.GetRootLibrary();
    // Two bindings were in the root before and two were created. The new ones are appended in the
    // order of the log, which puts the one for MotorComposite at index 2. Its name uses the GUID
    // of the node view, not the qualified name PumpDatasheet.Inlet.
    ASSERT_EQ(root.ClassViewBindings.size(), 4u);
    EXPECT_EQ(std::wstring(root.ClassViewBindings[2]->Name.view()),
              L"{F1E30000-0000-0000-0000-000000000002}::MotorComposite");
    // The created bindings exist in memory alone until a save, so the root has to count as
    // modified.
    EXPECT_TRUE(root.IsModified());
}

} // namespace
