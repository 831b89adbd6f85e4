/*
 * Checks that creating a library file either writes the complete file, folders included, or fails
 * with an error code and leaves the folder contents as they were. The fixture builds parameters
 * for a path below a fresh temporary folder, a test passes them to CreateLibraryFile, and the
 * outcome is judged by file bytes, the number of folder entries and the thread's error
 * description. The later tests call CreateDirectoryPath directly, first on folders that exist and
 * then over a table of failing paths, where the error must name the folder that stopped the walk.
 */
#include "classstore/createdirectorypath.h"
#include "classstore/newlibraryparameters.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/safefile.h"
#include "platform/utf8.h"
#include "support/scoped_temp_folder.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>

namespace {

using vxtest::ReadBytes;
using vxtest::ThreadErrorDescription;
using vxtest::WriteBytes;

const std::string kOldContent = "old library bytes";

class NewLibraryFile : public ::testing::Test {
protected:
    NewLibraryParameters Site(const std::string& relative) const
    {
        NewLibraryParameters parameters;
        parameters.Name = L"Site";
        parameters.Path = folder.WideFile(relative);
        parameters.Comments = L"c";
        parameters.Author = L"a";
        parameters.Company = L"co";
        // The order of these two names matters: the fixture file is compared byte for byte, and
        // the load test expects Units.vxcs at index 1.
        parameters.ClassStoreNames.Add(OwnedString(L"SystemModel.vxcs"));
        parameters.ClassStoreNames.Add(OwnedString(L"Units.vxcs"));
        return parameters;
    }

    // Counts direct children without descending, so a new folder counts as one entry whatever it
    // holds. An empty relative path is used for the temporary folder itself.
    std::size_t EntriesIn(const std::string& relative) const
    {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.File(relative))) ++count;
        return count;
    }

    vxtest::ScopedTempFolder folder;
};

TEST_F(NewLibraryFile, MakesItsFoldersAndWritesTheHeaderWithTheIncludesInOrder)
{
    EXPECT_EQ(CVXClassStore::CreateLibraryFile(Site("new/a/b/Site.vxcl")), S_OK);

    EXPECT_EQ(ReadBytes(folder.File("new/a/b/Site.vxcl")),
              ReadBytes(std::string(VX_FIXTURES_DIR) + "/newlibrary/Site.vxcl"));
}

TEST_F(NewLibraryFile, TheWrittenLibraryLoadsBack)
{
    ASSERT_EQ(CVXClassStore::CreateLibraryFile(Site("Site.vxcl")), S_OK);

    COMVXClassLibrary library;
    ASSERT_EQ(library.Load(folder.WideFile("Site.vxcl")), S_OK);
    EXPECT_EQ(std::wstring(library.Name.view()), L"Site");
    ASSERT_EQ(library.Includes.size(), 2u);
    EXPECT_EQ(std::wstring(library.Includes[1]->FileName.view()), L"Units.vxcs");
}

TEST_F(NewLibraryFile, AReadOnlyFileIsRefusedAndKept)
{
    WriteBytes(folder.File("Site.vxcl"), kOldContent);
    ::chmod(folder.File("Site.vxcl").c_str(), 0444);

    // On POSIX the folder's permission, not the file's mode, decides whether a rename may replace
    // a file, so code that replaces by rename has to look at the mode itself to refuse here.
    EXPECT_TRUE(Failed(CVXClassStore::CreateLibraryFile(Site("Site.vxcl"))));

    EXPECT_FALSE(ThreadErrorDescription().empty());
    EXPECT_EQ(ReadBytes(folder.File("Site.vxcl")), kOldContent);
    // One entry means the old file is alone, with no temporary file beside it.
    EXPECT_EQ(EntriesIn(""), 1u);
}

TEST_F(NewLibraryFile, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    WriteBytes(folder.File("Site.vxcl"), kOldContent);
    HRESULT hr = S_OK;
    {
        // The simulated failure is confined to this block, so the checks below run with normal
        // writes again; hr is declared outside to survive it.
        vx::ScopedWriteFailure diskFull(ENOSPC, 20);
        hr = CVXClassStore::CreateLibraryFile(Site("Site.vxcl"));
    }

    EXPECT_TRUE(Failed(hr));
    EXPECT_FALSE(ThreadErrorDescription().empty());
    EXPECT_EQ(ReadBytes(folder.File("Site.vxcl")), kOldContent);
    EXPECT_EQ(EntriesIn(""), 1u);
}

TEST_F(NewLibraryFile, AFolderThatCannotBeMadeEndsItWithNothingWritten)
{
    WriteBytes(folder.File("file.txt"), kOldContent);

    // file.txt is a regular file, so no folder can be made below it. The result is the same
    // 0x80070003 that the FileInThePath row below expects.
    EXPECT_EQ(CVXClassStore::CreateLibraryFile(Site("file.txt/sub/Site.vxcl")), HResultFromWin32(3));

    EXPECT_EQ(EntriesIn(""), 1u);
}

TEST_F(NewLibraryFile, AClassStorePathIsRefusedBeforeAnyFolderIsMade)
{
    EXPECT_EQ(CVXClassStore::CreateLibraryFile(Site("new/Site.vxcs")), E_INVALIDARG);

    EXPECT_EQ(ThreadErrorDescription(),
              L"A new library cannot be the class store file " + folder.WideFile("new/Site.vxcs"));
    // Zero entries shows that the extension was rejected before the folder "new" was made.
    EXPECT_EQ(EntriesIn(""), 0u);
}

TEST(CreateDirectoryPath, FoldersThatAreThereAlreadyAreLeftAsTheyAre)
{
    vxtest::ScopedTempFolder folder;
    std::filesystem::create_directories(folder.File("a/b"));

    EXPECT_EQ(CreateDirectoryPath(folder.WideFile("a/b/x.vxcl")), S_OK);

    // The two entries are a and a/b. The last path component, x.vxcl, is taken as a file name and
    // gets no folder.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.Path()),
                            std::filesystem::recursive_directory_iterator()),
              2);
}

// A folder that cannot be made: the path below the temporary folder, the
// folder that fails, the result and the text and code of the error.
struct FolderFailure {
    const char* name;
    std::string path;
    std::string failing;
    // For a mapped error the low 16 bits are the code quoted in reason: 0x800700CE ends in 0xCE,
    // which is 206.
    HRESULT hr;
    const wchar_t* reason;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row name in place of
// raw bytes.
void PrintTo(const FolderFailure& row, std::ostream* out) { *out << row.name; }

class FolderFailures : public ::testing::TestWithParam<FolderFailure> {};

TEST_P(FolderFailures, EndTheWalkWithTheFolderAndItsError)
{
    const FolderFailure& row = GetParam();
    vxtest::ScopedTempFolder folder;
    WriteBytes(folder.File("file.txt"), kOldContent);
    // The link points to itself, so resolving anything below it fails with ELOOP.
    std::filesystem::create_directory_symlink(folder.File("loop"), folder.File("loop"));

    EXPECT_EQ(CreateDirectoryPath(folder.WideFile(row.path)), row.hr);

    EXPECT_EQ(ThreadErrorDescription(),
              L"Unable to create directory " + folder.WideFile(row.failing) + L" (" + row.reason + L")");
    EXPECT_EQ(ReadBytes(folder.File("file.txt")), kOldContent);
}

// 300 characters exceed the 255 that common file systems allow for one path component.
const std::string kLongName(300, 'x');

// An errno without a Windows code gives E_FAIL and names the errno value (ELOOP, 40).
INSTANTIATE_TEST_SUITE_P(
    CreateDirectoryPath, FolderFailures,
    ::testing::Values(FolderFailure{"FileInThePath", "file.txt/sub/x.vxcl", "file.txt/sub", MakeHResult(0x80070003u),
                                    L"Not a directory, error code = 3"},
                      FolderFailure{"NameTooLong", kLongName + "/x.vxcl", kLongName, MakeHResult(0x800700CEu),
                                    L"File name too long, error code = 206"},
                      FolderFailure{"UnmappedErrno", "loop/sub/x.vxcl", "loop/sub", E_FAIL,
                                    L"Too many levels of symbolic links, error code = 40"}),
    [](const ::testing::TestParamInfo<FolderFailure>& info) { return std::string(info.param.name); });

} // namespace
