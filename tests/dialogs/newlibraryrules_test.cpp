/*
 * Checks the rules behind the new library dialog without any window: the status text, the
 * characters refused in a name, the store listed first, the stores a chooser offers, and the file
 * to be written. Most rules are plain functions compared with tables of cases. The existing-file
 * and creation tests work in a temporary folder, and creation is checked by loading the written
 * library back or by reading the error left on the thread.
 */
#include "dialogs/newlibraryrules.h"

#include "objectmodel/omvxclasslibrary.h"
#include "platform/errorinfo.h"
#include "support/scoped_temp_folder.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using vxtest::ScopedTempFolder;

// One pair of inputs, with the text to show and whether OK may be pressed; only the rows with both
// a name and a folder enable it.
struct NewLibStatusCase {
    const char* label;
    const wchar_t* name;
    const wchar_t* folder;
    const wchar_t* text;
    bool okEnabled;
};

class NewLibraryStatusCases : public ::testing::TestWithParam<NewLibStatusCase> {};

// The name is asked for first, then the folder; with both the status shows the
// file, the same with or without a '/' at the folder's end.
TEST_P(NewLibraryStatusCases, TellWhatIsMissingOrWhereTheFileGoes)
{
    const NewLibraryStatus status = NewLibraryStatusOf(GetParam().name, GetParam().folder);
    EXPECT_EQ(status.text, GetParam().text);
    EXPECT_EQ(status.okEnabled, GetParam().okEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    NameAndFolder, NewLibraryStatusCases,
    ::testing::Values(
        NewLibStatusCase{"Nothing", L"", L"", L"Please enter a name for the library", false},
        NewLibStatusCase{"NoName", L"", L"/t/dm", L"Please enter a name for the library", false},
        NewLibStatusCase{"NoFolder", L"Plant", L"", L"Please select a base folder for the library", false},
        NewLibStatusCase{"Folder", L"Plant", L"/t/dm",
                         L"The new Class Library will be saved to:\n    /t/dm/Plant/Plant.vxcl", true},
        NewLibStatusCase{"FolderWithSlash", L"Plant", L"/t/dm/",
                         L"The new Class Library will be saved to:\n    /t/dm/Plant/Plant.vxcl", true},
        NewLibStatusCase{"RootFolder", L"P*", L"/", L"The new Class Library will be saved to:\n    /P*/P*.vxcl", true}),
    [](const auto& info) { return std::string(info.param.label); });

// Exactly the eight characters that cannot stand in a file name everywhere
// are refused; '*', blanks and letters beyond ASCII pass.
TEST(NewLibraryNameFilter, RefusesTheEightCharactersOnly)
{
    // The character's number is printed on failure, which stays legible for characters the console
    // cannot show.
    for (const wchar_t c : std::wstring(L"\"./:<>\\|")) EXPECT_TRUE(IsRefusedInLibraryName(c)) << static_cast<int>(c);
    // '?' passes just like '*', although some file systems bar both.
    for (const wchar_t c : std::wstring(L"aZ09*?_- ~'\u00e9\u4e2d")) {
        EXPECT_FALSE(IsRefusedInLibraryName(c)) << static_cast<int>(c);
    }
}

struct NewLibDefaultCase {
    const char* label;
    // The names as a scan of the search folders would list them; their order does not decide the
    // choice.
    std::vector<std::wstring> available;
    const wchar_t* initial;
};

class NewLibraryDefaultStores : public ::testing::TestWithParam<NewLibDefaultCase> {};

TEST_P(NewLibraryDefaultStores, PreferTheEngineeringModelThenTheSystemModel)
{
    EXPECT_EQ(DefaultClassStore(GetParam().available), GetParam().initial);
}

// Names are matched without regard to case, but the answer has the fixed spelling:
// "systemmodel.VXCS" gives "SystemModel.vxcs". With neither model available the answer is empty,
// even if there are other stores.
INSTANTIATE_TEST_SUITE_P(
    Available, NewLibraryDefaultStores,
    ::testing::Values(NewLibDefaultCase{"Both", {L"EngineeringModel.vxcs", L"SystemModel.vxcs"},
                                        L"EngineeringModel.vxcs"},
                      NewLibDefaultCase{"SystemOnly", {L"Pumps.vxcs", L"SystemModel.vxcs"}, L"SystemModel.vxcs"},
                      NewLibDefaultCase{"OtherCase", {L"systemmodel.VXCS"}, L"SystemModel.vxcs"},
                      NewLibDefaultCase{"Neither", {L"Pumps.vxcs"}, L""},
                      NewLibDefaultCase{"None", {}, L""}),
    [](const auto& info) { return std::string(info.param.label); });

struct NewLibCandidateCase {
    const char* label;
    std::vector<std::wstring> listed;
    // Index into listed of the item being edited, which stays on offer; npos when a new item is
    // added and nothing is kept.
    std::size_t keep;
    std::vector<std::wstring> candidates;
};

class NewLibraryStoreCandidates : public ::testing::TestWithParam<NewLibCandidateCase> {};

// The chooser never offers a listed store, in whatever case it is listed,
// except the one being edited.
TEST_P(NewLibraryStoreCandidates, LeaveOutWhatIsListed)
{
    const std::vector<std::wstring> available{L"A.vxcs", L"B.vxcs", L"C.vxcs"};
    EXPECT_EQ(ClassStoreCandidates(available, GetParam().listed, GetParam().keep), GetParam().candidates);
}

// In "EditKeepsItsOwn" A and B are listed and index 1 is kept, so A drops out while B and C are
// offered. A listed store that is not available, as in "Unavailable", takes nothing away and is
// not offered either.
INSTANTIATE_TEST_SUITE_P(
    Lists, NewLibraryStoreCandidates,
    ::testing::Values(
        NewLibCandidateCase{"Empty", {}, std::wstring::npos, {L"A.vxcs", L"B.vxcs", L"C.vxcs"}},
        NewLibCandidateCase{"OtherCase", {L"b.VXCS"}, std::wstring::npos, {L"A.vxcs", L"C.vxcs"}},
        NewLibCandidateCase{"EditKeepsItsOwn", {L"A.vxcs", L"B.vxcs"}, 1, {L"B.vxcs", L"C.vxcs"}},
        NewLibCandidateCase{"All", {L"C.vxcs", L"A.vxcs", L"B.vxcs"}, std::wstring::npos, {}},
        NewLibCandidateCase{"Unavailable", {L"Gone.vxcs"}, std::wstring::npos, {L"A.vxcs", L"B.vxcs", L"C.vxcs"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(NewLibraryExistingFile, QuestionNamesTheFile)
{
    EXPECT_EQ(NewLibraryOverwriteQuestion(L"/t/P/P.vxcl"),
              L"The file /t/P/P.vxcl already exists.\nDo you want to overwrite it?");
}

// Whatever sits at the path counts, whether or not it can be read: a file
// nobody may read, a folder, a link to nothing.
TEST(NewLibraryExistingFile, AnythingAtThePathIsTaken)
{
    ScopedTempFolder temp;
    vxtest::WriteBytes(temp.File("locked.vxcl"), "x");
    ::chmod(temp.File("locked.vxcl").c_str(), 0000);
    std::filesystem::create_directory(temp.File("folder.vxcl"));
    // std::filesystem::exists follows links and would report this one as absent, so the rule has
    // to look at the link itself.
    std::filesystem::create_symlink(temp.File("nowhere"), temp.File("dangling.vxcl"));

    for (const char* name : {"locked.vxcl", "folder.vxcl", "dangling.vxcl"}) {
        EXPECT_TRUE(IsNewLibraryPathTaken(temp.WideFile(name))) << name;
    }
    EXPECT_FALSE(IsNewLibraryPathTaken(temp.WideFile("free.vxcl")));
}

TEST(NewLibraryCreation, WritesTheHeaderAndTheStoresInTheListsOrder)
{
    ScopedTempFolder temp;
    // Neither "base" nor "base/Plant" exists yet, so the creation has to make both levels. The '/'
    // at the end must not disturb the path.
    const NewLibraryFields fields{L"Plant", temp.WideFile("base/"), L"Line one\nline two", L"Ann",
                                  L"Works", {L"Units.vxcs", L"EngineeringModel.vxcs"}};

    ASSERT_EQ(CreateNewLibraryFile(fields), S_OK);

    COMVXClassLibrary library;
    ASSERT_EQ(library.Load(temp.WideFile("base/Plant/Plant.vxcl")), S_OK);
    EXPECT_EQ(std::wstring(library.Name.view()), L"Plant");
    EXPECT_EQ(std::wstring(library.Author.view()), L"Ann");
    EXPECT_EQ(std::wstring(library.Company.view()), L"Works");
    ASSERT_EQ(library.Includes.size(), 2u);
    // Units stays first although it sorts after EngineeringModel: the list's order is kept, with
    // no sorting and no preference for the default store.
    EXPECT_EQ(std::wstring(library.Includes[0]->FileName.view()), L"Units.vxcs");
    EXPECT_EQ(std::wstring(library.Includes[1]->FileName.view()), L"EngineeringModel.vxcs");
}

TEST(NewLibraryCreation, AFolderThatCannotBeMadeFailsWithItsReason)
{
    ScopedTempFolder temp;
    // An ordinary file stands where the base folder should be, so no folder can be made below it.
    vxtest::WriteBytes(temp.File("file"), "not a folder");
    // Clears what an earlier call may have left on this thread, so the description read below
    // comes from this creation.
    vx::com::SetErrorInfo(nullptr);

    EXPECT_TRUE(Failed(CreateNewLibraryFile({L"Plant", temp.WideFile("file"), L"", L"", L"", {}})));
    EXPECT_NE(vxtest::ThreadErrorDescription().find(L"Unable to create directory"), std::wstring::npos);
    EXPECT_FALSE(std::filesystem::exists(temp.File("file/Plant")));
}

} // namespace
