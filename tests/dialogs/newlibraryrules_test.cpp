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

struct StatusCase {
    const char* label;
    const wchar_t* name;
    const wchar_t* folder;
    const wchar_t* text;
    bool okEnabled;
};

class NewLibraryStatusCases : public ::testing::TestWithParam<StatusCase> {};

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
        StatusCase{"Nothing", L"", L"", L"Please enter a name for the library", false},
        StatusCase{"NoName", L"", L"/t/dm", L"Please enter a name for the library", false},
        StatusCase{"NoFolder", L"Plant", L"", L"Please select a base folder for the library", false},
        StatusCase{"Folder", L"Plant", L"/t/dm", L"The new Class Library will be saved to:\n    /t/dm/Plant/Plant.vxcl",
                   true},
        StatusCase{"FolderWithSlash", L"Plant", L"/t/dm/",
                   L"The new Class Library will be saved to:\n    /t/dm/Plant/Plant.vxcl", true},
        StatusCase{"RootFolder", L"P*", L"/", L"The new Class Library will be saved to:\n    /P*/P*.vxcl", true}),
    [](const auto& info) { return std::string(info.param.label); });

// Exactly the eight characters that cannot stand in a file name everywhere
// are refused; '*', blanks and letters beyond ASCII pass.
TEST(NewLibraryNameFilter, RefusesTheEightCharactersOnly)
{
    for (const wchar_t c : std::wstring(L"\"./:<>\\|")) EXPECT_TRUE(IsRefusedInLibraryName(c)) << static_cast<int>(c);
    for (const wchar_t c : std::wstring(L"aZ09*?_- ~'\u00e9\u4e2d")) {
        EXPECT_FALSE(IsRefusedInLibraryName(c)) << static_cast<int>(c);
    }
}

struct DefaultCase {
    const char* label;
    std::vector<std::wstring> available;
    const wchar_t* initial;
};

class NewLibraryDefaultStores : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(NewLibraryDefaultStores, PreferTheEngineeringModelThenTheSystemModel)
{
    EXPECT_EQ(DefaultClassStore(GetParam().available), GetParam().initial);
}

INSTANTIATE_TEST_SUITE_P(
    Available, NewLibraryDefaultStores,
    ::testing::Values(DefaultCase{"Both", {L"EngineeringModel.vxcs", L"SystemModel.vxcs"}, L"EngineeringModel.vxcs"},
                      DefaultCase{"SystemOnly", {L"Pumps.vxcs", L"SystemModel.vxcs"}, L"SystemModel.vxcs"},
                      DefaultCase{"OtherCase", {L"systemmodel.VXCS"}, L"SystemModel.vxcs"},
                      DefaultCase{"Neither", {L"Pumps.vxcs"}, L""},
                      DefaultCase{"None", {}, L""}),
    [](const auto& info) { return std::string(info.param.label); });

struct CandidateCase {
    const char* label;
    std::vector<std::wstring> listed;
    std::size_t keep;
    std::vector<std::wstring> candidates;
};

class NewLibraryStoreCandidates : public ::testing::TestWithParam<CandidateCase> {};

// The chooser never offers a listed store, in whatever case it is listed,
// except the one being edited.
TEST_P(NewLibraryStoreCandidates, LeaveOutWhatIsListed)
{
    const std::vector<std::wstring> available{L"A.vxcs", L"B.vxcs", L"C.vxcs"};
    EXPECT_EQ(ClassStoreCandidates(available, GetParam().listed, GetParam().keep), GetParam().candidates);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, NewLibraryStoreCandidates,
    ::testing::Values(
        CandidateCase{"Empty", {}, std::wstring::npos, {L"A.vxcs", L"B.vxcs", L"C.vxcs"}},
        CandidateCase{"OtherCase", {L"b.VXCS"}, std::wstring::npos, {L"A.vxcs", L"C.vxcs"}},
        CandidateCase{"EditKeepsItsOwn", {L"A.vxcs", L"B.vxcs"}, 1, {L"B.vxcs", L"C.vxcs"}},
        CandidateCase{"All", {L"C.vxcs", L"A.vxcs", L"B.vxcs"}, std::wstring::npos, {}},
        CandidateCase{"Unavailable", {L"Gone.vxcs"}, std::wstring::npos, {L"A.vxcs", L"B.vxcs", L"C.vxcs"}}),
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
    std::filesystem::create_symlink(temp.File("nowhere"), temp.File("dangling.vxcl"));

    for (const char* name : {"locked.vxcl", "folder.vxcl", "dangling.vxcl"}) {
        EXPECT_TRUE(IsNewLibraryPathTaken(temp.WideFile(name))) << name;
    }
    EXPECT_FALSE(IsNewLibraryPathTaken(temp.WideFile("free.vxcl")));
}

TEST(NewLibraryCreation, WritesTheHeaderAndTheStoresInTheListsOrder)
{
    ScopedTempFolder temp;
    const NewLibraryFields fields{L"Plant", temp.WideFile("base/"), L"Line one\nline two", L"Ann",
                                  L"Works", {L"Units.vxcs", L"EngineeringModel.vxcs"}};

    ASSERT_EQ(CreateNewLibraryFile(fields), S_OK);

    COMVXClassLibrary library;
    ASSERT_EQ(library.Load(temp.WideFile("base/Plant/Plant.vxcl")), S_OK);
    EXPECT_EQ(std::wstring(library.Name.view()), L"Plant");
    EXPECT_EQ(std::wstring(library.Author.view()), L"Ann");
    EXPECT_EQ(std::wstring(library.Company.view()), L"Works");
    ASSERT_EQ(library.Includes.size(), 2u);
    EXPECT_EQ(std::wstring(library.Includes[0]->FileName.view()), L"Units.vxcs");
    EXPECT_EQ(std::wstring(library.Includes[1]->FileName.view()), L"EngineeringModel.vxcs");
}

TEST(NewLibraryCreation, AFolderThatCannotBeMadeFailsWithItsReason)
{
    ScopedTempFolder temp;
    vxtest::WriteBytes(temp.File("file"), "not a folder");
    vx::com::SetErrorInfo(nullptr);

    EXPECT_TRUE(Failed(CreateNewLibraryFile({L"Plant", temp.WideFile("file"), L"", L"", L"", {}})));
    EXPECT_NE(vxtest::ThreadErrorDescription().find(L"Unable to create directory"), std::wstring::npos);
    EXPECT_FALSE(std::filesystem::exists(temp.File("file/Plant")));
}

} // namespace
