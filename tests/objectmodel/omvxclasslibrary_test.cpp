/*
 * Exercises a library's path handling, its read-only rule and its modified flag against real files
 * in a temporary folder. The path decides the file name, the folder and the compiled state, and
 * the file's mode bits decide whether it may be edited, so the tests create the file before they
 * ask. Fake owners supply the root library, whose first revision can lock the whole store, and the
 * host that hears of flag changes. Captured output lines show when an edit or a failed load is
 * reported.
 */
#include "objectmodel/omvxclasslibrary.h"

#include "globalinclude/capturingsinks.h"
#include "objectmodel/omtestsupport.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

using vxtest::FakeLibraryOwner;
using vxtest::RecordingHost;
using vxtest::ScopedModuleCapture;
using vxtest::ScopedTempFolder;

mode_t ModeOf(const std::string& path)
{
    // The zeroed struct gives mode 0 after a failed stat, which then also fails the caller's
    // comparison.
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

std::wstring MakeFile(const ScopedTempFolder& folder, const std::string& name, mode_t mode)
{
    vxtest::WriteBytes(folder.File(name), "content");
    // The mode is set after writing because an ordinary user could not open a 0444 file for
    // writing, and because chmod, unlike file creation, ignores the umask.
    EXPECT_EQ(::chmod(folder.File(name).c_str(), mode), 0);
    return folder.WideFile(name);
}

struct PathCase {
    const wchar_t* path;
    const wchar_t* fileName;
    bool compiled;
    const wchar_t* folder;
};

class SetPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(SetPathTest, SplitsTheFileNameAndRecognisesCompiledStores)
{
    const PathCase& c = GetParam();
    COMVXClassLibrary library;
    library.SetPath(c.path);
    EXPECT_EQ(library.GetPath().view(), c.path);
    EXPECT_EQ(library.GetFileName().view(), c.fileName);
    EXPECT_EQ(library.Compiled, c.compiled);
    EXPECT_EQ(library.GetFolder(), c.folder);
}

// The last separator of either kind splits the path, so "a\b/c.vxci" gives the folder "a\b". Only
// a final .vxcs in any letter case means compiled, and it needs a name in front: "x.vxcs" counts,
// ".vxcs" and "store.vxcs.bak" do not. A file directly under "/" has an empty folder.
INSTANTIATE_TEST_SUITE_P(
    Paths, SetPathTest,
    ::testing::Values(PathCase{L"/p/X.VXCS", L"X.VXCS", true, L"/p"},
                      PathCase{L".vxcs", L".vxcs", false, L""},
                      PathCase{L"x.vxcs", L"x.vxcs", true, L""},
                      PathCase{L"a\\b/c.vxci", L"c.vxci", false, L"a\\b"},
                      PathCase{L"C:\\Libs\\Sub\\Base.vxcs", L"Base.vxcs", true, L"C:\\Libs\\Sub"},
                      PathCase{L"/a/b/c.vxcl", L"c.vxcl", false, L"/a/b"},
                      PathCase{L"c.vxcl", L"c.vxcl", false, L""},
                      PathCase{L"/c.vxcl", L"c.vxcl", false, L""},
                      PathCase{L"/p/store.vxcs.bak", L"store.vxcs.bak", false, L"/p"},
                      PathCase{L"", L"", false, L""}));

TEST(SetPath, ANewPathDecidesCompiledAfresh)
{
    COMVXClassLibrary library;
    library.SetPath(L"/p/store.vxcs");
    ASSERT_TRUE(library.Compiled);
    // A SetPath that only ever switched the flag on would leave this .vxcl library compiled.
    library.SetPath(L"/p/root.vxcl");
    EXPECT_FALSE(library.Compiled);
}

TEST(GetFolder, EmptyForALibraryWithoutPath)
{
    EXPECT_EQ(COMVXClassLibrary().GetFolder(), L"");
}

// Root can write a 0444 file, so asking the system for write access would give a different answer
// under root than for an ordinary user.
TEST(IsFileReadOnly, DecidedByTheOwnerWriteBitAlsoForRoot)
{
    ScopedTempFolder folder;
    COMVXClassLibrary library;
    EXPECT_FALSE(library.IsFileReadOnly());

    library.SetPath(folder.WideFile("missing.vxci"));
    // A path with no file behind it counts as not read-only, just like no path at all.
    EXPECT_FALSE(library.IsFileReadOnly());

    library.SetPath(MakeFile(folder, "locked.vxci", 0444));
    EXPECT_TRUE(library.IsFileReadOnly());
    EXPECT_TRUE(library.IsReadOnly());

    library.SetPath(MakeFile(folder, "open.vxci", 0644));
    EXPECT_FALSE(library.IsFileReadOnly());
    EXPECT_FALSE(library.IsReadOnly());
}

// A store of a root library and one writable include.
class ClosedRevisionTest : public ::testing::Test {
protected:
    ClosedRevisionTest()
    {
        root.SetPath(MakeFile(folder, "Plant.vxcl", 0644));
        include.SetPath(MakeFile(folder, "Base.vxci", 0644));
        owner.SetRoot(&root);
    }

    // The order of declaration matters: the owner must exist before the libraries that are given
    // its address, and it is destroyed after them.
    ScopedTempFolder folder;
    FakeLibraryOwner owner;
    COMVXClassLibrary root{&owner};
    COMVXClassLibrary include{&owner};
};

TEST_F(ClosedRevisionTest, AClosedFirstRevisionOfTheRootLocksEveryLibrary)
{
    root.AddRevision().Status.Assign(L"Closed");
    EXPECT_TRUE(root.IsReadOnly());
    EXPECT_TRUE(include.IsReadOnly());
    // The lock has to travel from the root's revision to a class that lives in another library of
    // the same store.
    EXPECT_TRUE(include.AddClass().IsReadOnly());
}

TEST_F(ClosedRevisionTest, OnlyTheExactWordInTheRootsFirstRevisionCounts)
{
    // Three near misses that must not lock: the wrong letter case in the first revision, the right
    // word in the second, and the right word in an include's first revision.
    root.AddRevision().Status.Assign(L"closed");
    root.AddRevision().Status.Assign(L"Closed");
    include.AddRevision().Status.Assign(L"Closed");
    EXPECT_FALSE(root.IsReadOnly());
    EXPECT_FALSE(include.IsReadOnly());
}

TEST_F(ClosedRevisionTest, WithoutRevisionsAWritableLibraryIsEditableUnlessCompiled)
{
    EXPECT_FALSE(include.IsReadOnly());
    // The flag is set by hand because the path Base.vxci does not set it; it wins over the
    // writable file.
    include.Compiled = true;
    EXPECT_TRUE(include.IsReadOnly());
}

TEST_F(ClosedRevisionTest, OnlyTheStoresFirstLibraryIsRoot)
{
    EXPECT_TRUE(root.IsRoot());
    EXPECT_FALSE(include.IsRoot());
    // IsRoot asks the owner at each call, so the answer changes as soon as the store names no
    // root.
    owner.SetRoot(nullptr);
    EXPECT_FALSE(root.IsRoot());
    EXPECT_FALSE(COMVXClassLibrary().IsRoot());
}

TEST(MakeWritable, GivesTheOwnerWriteBitAndKeepsTheOthers)
{
    ScopedTempFolder folder;
    COMVXClassLibrary library;
    EXPECT_EQ(library.MakeWritable(), -1);

    library.SetPath(folder.WideFile("missing.vxcl"));
    EXPECT_EQ(library.MakeWritable(), -1);

    library.SetPath(MakeFile(folder, "Plant.vxcl", 0444));
    EXPECT_EQ(library.MakeWritable(), 0);
    EXPECT_EQ(ModeOf(folder.File("Plant.vxcl")), 0644u);
    EXPECT_FALSE(library.IsFileReadOnly());

    // Owner read is added along with owner write: 0040 becomes 0640, which takes 0600 and not just
    // 0200. The 0444 case cannot show this, since its read bit is already set.
    library.SetPath(MakeFile(folder, "Group.vxcl", 0040));
    EXPECT_EQ(library.MakeWritable(), 0);
    EXPECT_EQ(ModeOf(folder.File("Group.vxcl")), 0640u);
}

TEST(ModifiedRule, EveryEditOfAReadOnlyFileWarnsButTheFlagIsPassedOnce)
{
    ScopedTempFolder folder;
    ScopedModuleCapture capture(LogSeverity::Detail);
    RecordingHost host;
    FakeLibraryOwner owner(&host);
    COMVXClassLibrary library(&owner);
    owner.SetRoot(&library);
    library.Name.Assign(L"Plant");
    const std::wstring path = MakeFile(folder, "Plant.vxcl", 0444);
    library.SetPath(path);
    // Adding the class is no edit under this rule: the capture is already running, yet just the
    // two SetModified calls below leave a line.
    COMClass& pump = library.AddClass();

    pump.SetModified(true);
    pump.SetModified(true);

    const std::wstring warning = L"Warning a change has been made to the read-only library \"Plant\"\n  The file " +
                                 path + L" must be made writeable before you can save your changes\n";
    ASSERT_EQ(capture.pane.lines.size(), 2u);
    EXPECT_EQ(capture.pane.lines[0].text, warning);
    EXPECT_EQ(capture.pane.lines[1].text, warning);
    EXPECT_EQ(capture.pane.lines[0].colour, kRgbRed);
    EXPECT_TRUE(library.IsModified());
    // The second call finds the flag already set, so the host gets one notice for two warnings.
    EXPECT_EQ(host.flags, std::vector<bool>{true});
}

TEST(ModifiedRule, ClearingNeverWarnsAndReachesTheHost)
{
    ScopedTempFolder folder;
    ScopedModuleCapture capture(LogSeverity::Detail);
    RecordingHost host;
    FakeLibraryOwner owner(&host);
    COMVXClassLibrary library(&owner);
    library.SetPath(MakeFile(folder, "Plant.vxcl", 0444));
    // Set on the library itself, the flag draws no warning even though the file is 0444. The
    // warning goes with marking an item of the library.
    library.SetModified(true);

    // An item clears the flag of the whole library, not a flag of its own.
    library.AddEnumeration().SetModified(false);

    EXPECT_TRUE(capture.pane.lines.empty());
    EXPECT_FALSE(library.IsModified());
    EXPECT_EQ(host.flags, (std::vector<bool>{true, false}));
}

TEST(ModifiedRule, AWritableFileIsMarkedWithoutWarning)
{
    ScopedTempFolder folder;
    ScopedModuleCapture capture(LogSeverity::Detail);
    // This library has no owner, so marking it must also work with no host to tell.
    COMVXClassLibrary library;
    library.SetPath(MakeFile(folder, "Plant.vxcl", 0644));

    library.AddClassView().SetModified(true);

    EXPECT_TRUE(capture.pane.lines.empty());
    EXPECT_TRUE(library.IsModified());
}

TEST(SetModified, TheWorkingStoreHostFollowsTheFlagAndOtherStoresKeepItToThemselves)
{
    RecordingHost host;
    FakeLibraryOwner workingStore(&host);
    // This owner has a null host: its library keeps the flag, but nobody is notified.
    FakeLibraryOwner comparisonStore;
    COMVXClassLibrary working(&workingStore);
    COMVXClassLibrary compared(&comparisonStore);

    working.SetModified(true);
    working.SetModified(false);
    compared.SetModified(true);

    EXPECT_EQ(host.flags, (std::vector<bool>{true, false}));
    EXPECT_FALSE(working.IsModified());
    EXPECT_TRUE(compared.IsModified());
}

TEST(LoadFailed, MakesTheLibraryReadOnlyAndIsLoggedOnce)
{
    ScopedTempFolder folder;
    ScopedModuleCapture capture(LogSeverity::Detail);
    COMVXClassLibrary library;
    library.Name.Assign(L"Plant");
    // The file is writable, so the read-only results below can come only from the failed load.
    const std::wstring path = MakeFile(folder, "Plant.vxcl", 0644);
    library.SetPath(path);

    library.MarkLoadFailed();
    library.MarkLoadFailed();

    EXPECT_TRUE(library.IsLoadFailed());
    EXPECT_TRUE(library.IsReadOnly());
    EXPECT_TRUE(library.AddClass().IsReadOnly());
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines[0].text, L"The library \"Plant\" was not loaded completely from " + path +
                                              L"; it is read-only and will not be saved\n");
    EXPECT_EQ(capture.pane.lines[0].colour, kRgbRed);
}

} // namespace
