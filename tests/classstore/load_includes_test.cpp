/*
 * Exercises adding and removing includes of a root library against a set of files on disk. Each
 * fixture test starts from the loaded plant project, changes the includes through the store, and
 * then compares three views of the result: the include entries of the root, the precedence list of
 * the combined libraries, and the log, which shows whether a combine ran. Some tests also read the
 * saved files back. Results come as HRESULTs, with S_FALSE for a request that needs no change, and
 * the thread error text is checked along with them.
 */
#include "classstore/csclass.h"
#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "support/threaderror.h"
#include "viewsunits/csenumeration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using vxtest::FileNames;
using vxtest::ReadBytes;
using vxtest::ThreadErrorDescription;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Gives the entries as they are written in the library, in their order and with any folder kept,
// so a test can tell Old/Yards.vxcs from Yards.vxcs. The texts are copied and stay valid when the
// includes change.
std::vector<std::wstring> IncludeTexts(const COMVXClassLibrary& library)
{
    std::vector<std::wstring> texts;
    for (const auto& include : library.Includes) texts.emplace_back(include->FileName.view());
    return texts;
}

class PlantIncludes : public vxtest::FixtureStoreTest {
protected:
    PlantIncludes() : FixtureStoreTest("plant")
    {
        EXPECT_EQ(store.LoadRootLibrary(set.WideFile("Project/Plant.vxcl")).GetRootResult(), S_OK);
        // The load logs its own lines; without clearing them, the checks that no combine ran after
        // a refused include could match the load's.
        log.Clear();
    }

    COMVXClassLibrary& Root() { return *store.GetRootLibrary(); }
    COMVXClassLibrary* Library(const wchar_t* fileName) { return store.FindIncludedLibrary(fileName); }
};

TEST_F(PlantIncludes, NewIncludeBesideTheRootIsWrittenEmptyAndCombined)
{
    ASSERT_EQ(store.AddInclude(set.WideFile("Project/NEW.vxci")), S_OK) << ThreadErrorDescription();
    EXPECT_THAT(ReadBytes(set.File("Project/NEW.vxci")), HasSubstr("<VXClassLibrary Name=\"NEW\" Format=\"1\">"));
    EXPECT_THAT(ReadBytes(set.File("Project/NEW.vxci")), HasSubstr("<Version "));
    EXPECT_EQ(IncludeTexts(Root()).back(), L"NEW.vxci");
    // Only the root has unsaved changes, as its include list grew; the new library was written to
    // disk by the call itself.
    EXPECT_TRUE(Root().IsModified());
    const COMVXClassLibrary* added = Library(L"NEW.vxci");
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(added->IsModified());
    EXPECT_EQ(added->Format, 1);
    // The new entry is last in the root, after SystemModel.vxcs, yet its library takes precedence
    // over it: the vxci libraries stand ahead of both class stores.
    EXPECT_THAT(FileNames(store.GetPrecedenceList()),
                ElementsAre(L"Plant.vxcl", L"Piping.vxci", L"NEW.vxci", L"SystemModel.vxcs", L"Units.vxcs"));
    EXPECT_TRUE(log.Contains(L"[2] Combining Class Libraries...finished"));
}

TEST_F(PlantIncludes, ExistingLibraryBesideTheRootIsLoaded)
{
    ASSERT_EQ(store.AddInclude(set.WideFile("Project/Extras.vxci")), S_OK) << ThreadErrorDescription();
    EXPECT_TRUE(log.Contains(L"[1] Loading Include Library Extras.vxci"));
    EXPECT_NE(store.FindClass(L"Strainer"), nullptr);
}

TEST_F(PlantIncludes, ClassStoreDirectlyInASearchFolderIsIncludedByItsName)
{
    // The copy needs a file name of its own, because Units.vxcs is already among the loaded
    // libraries and a library is looked up by its file name.
    std::filesystem::copy_file(set.File("WorkspaceLibraries/DataModel/Old/Units.vxcs"),
                               set.File("WorkspaceLibraries/DataModel/Yards.vxcs"));
    // The full path goes in, but the entry keeps just the file name, since the file lies directly
    // in the search folder.
    ASSERT_EQ(store.AddInclude(set.SearchFolder() + L"/Yards.vxcs"), S_OK) << ThreadErrorDescription();
    EXPECT_EQ(IncludeTexts(Root()).back(), L"Yards.vxcs");
    EXPECT_EQ(FileNames(store.GetPrecedenceList()).back(), L"Yards.vxcs");
}

// A path relative to a search folder is kept as given; the load finds the file
// by its name below the search folder.
TEST_F(PlantIncludes, ClassStoreBelowASearchFolderKeepsItsRelativePath)
{
    std::filesystem::copy_file(set.File("WorkspaceLibraries/DataModel/Old/Units.vxcs"),
                               set.File("WorkspaceLibraries/DataModel/Old/Yards.vxcs"));
    ASSERT_EQ(store.AddInclude(L"Old/Yards.vxcs"), S_OK) << ThreadErrorDescription();
    EXPECT_EQ(IncludeTexts(Root()).back(), L"Old/Yards.vxcs");
    // The lookup takes the bare file name even though the entry carries the folder Old.
    const COMVXClassLibrary* yards = Library(L"Yards.vxcs");
    ASSERT_NE(yards, nullptr);
    EXPECT_EQ(std::wstring(yards->GetPath().view()), set.SearchFolder() + L"/Old/Yards.vxcs");
    // The entry keeps its folder and still names the library, as the combine
    // finds it: it can be removed at once, before a save and reload.
    EXPECT_TRUE(store.IsDirectInclude(yards));
    ASSERT_EQ(store.RemoveInclude(yards), S_OK) << ThreadErrorDescription();
    EXPECT_EQ(Library(L"Yards.vxcs"), nullptr);
    EXPECT_THAT(IncludeTexts(Root()), ::testing::Not(::testing::Contains(L"Old/Yards.vxcs")));
}

TEST_F(PlantIncludes, RefusedIncludesChangeNothing)
{
    struct Case {
        std::wstring path;
        HRESULT result;
        std::wstring text;
    };
    // A folder below the root's own is refused too: the file must lie in the very same directory.
    const std::wstring outside = set.WideFile("Project/Sub/X.vxci");
    // This path begins with the root's folder but leaves it through the two dots, so comparing the
    // start of the text would not be enough to refuse it.
    const std::wstring escaping = set.WideFile("Project/../Other/X.vxci");
    // Each case gives the path, the expected result and the thread error text. The root itself
    // answers S_FALSE with no error, and as it follows four failures, their text must not linger.
    // The relative Old/../../Project/X.vxcs is refused for climbing out of the search folder.
    const Case cases[] = {
        {outside, E_FAIL,
         L"Cannot add include:\n     " + outside +
             L"\nIncludes must be in the same directory as the root library or on the Class Store search path"},
        {escaping, E_FAIL,
         L"Cannot add include:\n     " + escaping +
             L"\nIncludes must be in the same directory as the root library or on the Class Store search path"},
        {L"X.vxcs", E_FAIL, L"The include path X.vxcs is not a valid Class Store path"},
        {L"Old/../../Project/X.vxcs", E_FAIL,
         L"Cannot add include:\n     Old/../../Project/X.vxcs\nIncludes must be in the same directory as the root "
         L"library or on the Class Store search path"},
        {set.WideFile("Project/Plant.vxcl"), S_FALSE, L"(none)"},
        {L"", E_INVALIDARG, L"The include path  names no file"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.AddInclude(c.path), c.result) << c.path;
        EXPECT_EQ(ThreadErrorDescription(), c.text) << c.path;
    }
    // One check after all the cases is enough, as a change made by any of them would still show
    // here.
    EXPECT_FALSE(Root().IsModified());
    EXPECT_THAT(IncludeTexts(Root()), ElementsAre(L"Piping.vxci", L"SystemModel.vxcs"));
    EXPECT_FALSE(std::filesystem::exists(set.File("Other")));
    EXPECT_FALSE(log.Contains(L"[2] Combining Class Libraries..."));
}

// Making sure of an include must not grow the root: an entry for the same file
// name, however the path is spelt, is the include already there.
TEST_F(PlantIncludes, AnIncludeTheRootHasAlreadyAnswersFalseAndIsSavedOnce)
{
    ASSERT_EQ(store.AddInclude(set.WideFile("Project/Extras.vxci")), S_OK) << ThreadErrorDescription();
    // The spellings cover a full path, another letter case, bare names of entries that came with
    // the loaded file, and a full path below the search folder for an entry that holds only the
    // name.
    const std::wstring again[] = {set.WideFile("Project/Extras.vxci"), L"EXTRAS.vxci", L"Piping.vxci",
                                  L"SystemModel.vxcs", set.SearchFolder() + L"/Core/SystemModel.vxcs"};
    for (const std::wstring& path : again) {
        EXPECT_EQ(store.AddInclude(path), S_FALSE) << path;
        EXPECT_EQ(ThreadErrorDescription(), L"(none)") << path;
    }
    EXPECT_THAT(IncludeTexts(Root()), ElementsAre(L"Piping.vxci", L"SystemModel.vxcs", L"Extras.vxci"));

    OMLibraryFileWriter writer;
    ASSERT_EQ(Root().Save(writer), S_OK) << ThreadErrorDescription();
    const std::string saved = ReadBytes(set.File("Project/Plant.vxcl"));
    for (const std::string include : {"<Include Library=\"Extras.vxci\"/>", "<Include Library=\"Piping.vxci\"/>",
                                      "<Include Library=\"SystemModel.vxcs\"/>"}) {
        // The second search starts one character past the first hit, so finding nothing there
        // proves a single entry. Were the first search to fail, npos + 1 wraps to 0 and the whole
        // text is searched again, harmlessly; the check in between reports the failure.
        const std::size_t first = saved.find(include);
        EXPECT_NE(first, std::string::npos) << include;
        EXPECT_EQ(saved.find(include, first + 1), std::string::npos) << include;
    }
}

// The entry kept with its folder is the include of that class store whether it
// is asked for again by the same path or by its bare file name.
TEST_F(PlantIncludes, AClassStoreKeptWithItsFolderAnswersFalseByPathAndByNameAndIsSavedOnce)
{
    std::filesystem::copy_file(set.File("WorkspaceLibraries/DataModel/Old/Units.vxcs"),
                               set.File("WorkspaceLibraries/DataModel/Core/Yards.vxcs"));
    ASSERT_EQ(store.AddInclude(L"Core/Yards.vxcs"), S_OK) << ThreadErrorDescription();
    for (const std::wstring path : {L"Core/Yards.vxcs", L"Yards.vxcs"}) {
        EXPECT_EQ(store.AddInclude(path), S_FALSE) << path;
        EXPECT_EQ(ThreadErrorDescription(), L"(none)") << path;
    }
    EXPECT_THAT(IncludeTexts(Root()), ElementsAre(L"Piping.vxci", L"SystemModel.vxcs", L"Core/Yards.vxcs"));

    OMLibraryFileWriter writer;
    ASSERT_EQ(Root().Save(writer), S_OK) << ThreadErrorDescription();
    const std::string saved = ReadBytes(set.File("Project/Plant.vxcl"));
    // The pattern leaves out the start of the element, so it matches the entry with or without its
    // folder and would catch a second one under either spelling.
    const std::size_t first = saved.find("Yards.vxcs\"/>");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(saved.find("Yards.vxcs\"/>", first + 1), std::string::npos);
    EXPECT_THAT(saved, HasSubstr("<Include Library=\"Core/Yards.vxcs\"/>"));
}

TEST(AddInclude, NeedsARootWithAPath)
{
    // A fresh store has a root library but no path for it, so there is no directory to place the
    // include in; the call fails before an entry is made.
    CVXClassStore store;
    EXPECT_EQ(store.AddInclude(L"NEW.vxci"), E_FAIL);
    EXPECT_EQ(ThreadErrorDescription(),
              L"Could not add include NEW.vxci, as the root Class Library path has not yet been set");
    EXPECT_TRUE(store.GetRootLibrary()->Includes.empty());
}

// A folder stands where the file would be written, so the save fails.
TEST_F(PlantIncludes, NewIncludeThatCannotBeWrittenFailsWithoutCombine)
{
    std::filesystem::create_directory(set.File("Project/Locked.vxci"));
    EXPECT_TRUE(Failed(store.AddInclude(set.WideFile("Project/Locked.vxci"))));
    EXPECT_NE(ThreadErrorDescription(), L"(none)");
    // The save fails after the entry and its library are in place, so both are still there; only
    // the combine is not reached.
    EXPECT_EQ(IncludeTexts(Root()).back(), L"Locked.vxci");
    EXPECT_NE(Library(L"Locked.vxci"), nullptr);
    EXPECT_FALSE(log.Contains(L"[2] Combining Class Libraries..."));
}

// Piping stays, as the system model still includes it; the two class stores
// leave, and with them Equipment and Colour, whose extensions are in the root.
TEST_F(PlantIncludes, RemovedIncludeLeavesWithWhatOnlyItDefined)
{
    // The precedence list stays as it was, because Piping.vxci is still reached through
    // SystemModel.vxcs; only the root's own entry goes.
    ASSERT_EQ(store.RemoveInclude(Library(L"Piping.vxci")), S_OK);
    EXPECT_THAT(FileNames(store.GetPrecedenceList()),
                ElementsAre(L"Plant.vxcl", L"Piping.vxci", L"SystemModel.vxcs", L"Units.vxcs"));
    EXPECT_TRUE(Root().IsModified());

    ASSERT_EQ(store.RemoveInclude(Library(L"SystemModel.vxcs")), S_OK);
    EXPECT_THAT(FileNames(store.GetPrecedenceList()), ElementsAre(L"Plant.vxcl"));
    EXPECT_TRUE(log.Contains(
        L"[3]     Removing library Units.vxcs - it is no longer referenced directly or indirectly"));
    EXPECT_TRUE(log.Contains(L"[2]     Removing enumeration Colour, it is no longer in any included library"));
    EXPECT_EQ(store.FindItem<CCSEnumeration>(L"Colour"), nullptr);
    // The root keeps its extension of Colour in its own definitions, though the store no longer
    // has an item for it: an extension alone does not keep the item.
    EXPECT_EQ(Root().Enumerations.size(), 1u);
    EXPECT_EQ(store.FindClass(L"Equipment"), nullptr);
    EXPECT_EQ(store.GetLibraries().size(), 1u);
}

TEST_F(PlantIncludes, OnlyDirectIncludesCanBeRemoved)
{
    EXPECT_TRUE(store.IsDirectInclude(Library(L"Piping.vxci")));
    EXPECT_TRUE(store.IsDirectInclude(Library(L"SystemModel.vxcs")));
    // Units.vxcs is loaded only because another library includes it, so the root has no entry to
    // take out and the removal below fails with E_FAIL. A null library is answered the same way,
    // and neither attempt marks the root as modified.
    EXPECT_FALSE(store.IsDirectInclude(Library(L"Units.vxcs")));
    EXPECT_FALSE(store.IsDirectInclude(nullptr));
    EXPECT_EQ(store.RemoveInclude(Library(L"Units.vxcs")), E_FAIL);
    EXPECT_EQ(ThreadErrorDescription(), L"Could not find include for selected library");
    EXPECT_EQ(store.RemoveInclude(nullptr), E_FAIL);
    EXPECT_FALSE(Root().IsModified());
}

} // namespace
