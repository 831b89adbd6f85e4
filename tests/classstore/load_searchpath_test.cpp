/*
 * Checks how the store finds files: which folders make up the search path, which include texts
 * count as relative or as compiled stores, and how an include text is turned into a path. The
 * search path is derived from the path of the running program. An include is looked for beside the
 * including library first, and a .vxcs file then also in the folder trees of the search path. The
 * resolution tests run on small files in a temporary folder and pass the search path in, so they
 * need no store object.
 */
#include "classstore/loadfixture.h"
#include "classstore/searchpath.h"
#include "classstore/vxclassstore.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using vxtest::ScopedTempFolder;
using vxtest::WriteBytes;

// Starts with an entry already in the array to show that BuildSearchPath replaces the contents
// instead of appending. Returns an empty text if no folder came back, so a failed size check does
// not lead to a bad index.
std::wstring SearchFolderOf(const std::wstring& modulePath)
{
    OwnedStringArray folders;
    folders.Add(OwnedString(L"left over"));
    CVXClassStore::BuildSearchPath(modulePath, folders);
    EXPECT_EQ(folders.size(), 1u);
    return folders.empty() ? std::wstring() : std::wstring(folders[0].view());
}

TEST(BuildSearchPath, TakesTheFolderTwoLevelsAboveTheProgramFolder)
{
    struct Case {
        const wchar_t* module;
        const wchar_t* folder;
    };
    // For /t/Suite/bin/vxbxr the program folder is /t/Suite/bin and two levels above it is /t. The
    // third case shows that ".." is resolved before levels are counted. With too few levels, as in
    // /bin/p or an empty path, the result is the bare relative folder. A Windows path keeps its
    // backslashes and gets the fixed part appended with forward slashes.
    for (const Case& c : {Case{L"/t/Suite/bin/vxbxr", L"/t/WorkspaceLibraries/DataModel"},
                          Case{L"/opt/a/b/Suite/bin/vxbxr", L"/opt/a/b/WorkspaceLibraries/DataModel"},
                          Case{L"/t/Suite/tools/../bin/vxbxr", L"/t/WorkspaceLibraries/DataModel"},
                          Case{L"/bin/p", L"WorkspaceLibraries/DataModel"},
                          Case{L"", L"WorkspaceLibraries/DataModel"},
                          Case{L"C:\\A\\B\\bin\\p.exe", L"C:\\A\\WorkspaceLibraries/DataModel"}}) {
        EXPECT_EQ(SearchFolderOf(c.module), c.folder) << c.module;
    }
}

// An installed program finds the class stores it comes with in share/vxbxr
// beside its bin folder, after the workspace's folder; without that folder
// nothing is added.
TEST(BuildSearchPath, AddsTheProgramsOwnClassStoresWhenItCameWithThem)
{
    ScopedTempFolder install;
    // The program file itself is not created: the workspace folder is worked out from the text of
    // the path. Two levels above usr/bin is the install folder.
    const std::wstring program = install.WideFile("usr/bin/vxbxr");
    const std::wstring workspace = install.WideFile("WorkspaceLibraries/DataModel");
    OwnedStringArray folders;
    CVXClassStore::BuildSearchPath(program, folders);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].view(), workspace);

    std::filesystem::create_directories(install.File("usr/share/vxbxr"));
    // Reuses the filled array; two entries rather than three show that it was rebuilt.
    CVXClassStore::BuildSearchPath(program, folders);
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0].view(), workspace);
    EXPECT_EQ(folders[1].view(), install.WideFile("usr/share/vxbxr"));
}

TEST(BuildSearchPath, TheRunningProgramIsTheDefaultModule)
{
    CVXClassStore store;
    EXPECT_EQ(store.GetModulePath(), RunningProgramPath());
    EXPECT_FALSE(store.GetModulePath().empty());
    store.SetModulePath(L"/t/Suite/bin/vxbxr");
    EXPECT_EQ(store.GetModulePath(), L"/t/Suite/bin/vxbxr");
}

// Separators of both kinds count, on whatever platform the test runs. A leading slash or backslash
// or a drive letter makes a text absolute, even d:X.vxcs, which Windows would resolve against the
// current folder of that drive.
TEST(IsRelativePath, TextsWrittenOnWindowsAreNeverRelative)
{
    for (const wchar_t* relative : {L"", L"Base.vxci", L"Sub/X.vxcs", L"Sub\\X.vxcs", L"./X.vxci"}) {
        EXPECT_TRUE(IsRelativePath(relative)) << relative;
    }
    for (const wchar_t* absolute : {L"/home/u/X.vxci", L"\\Lib\\X.vxci", L"C:\\Lib\\X.vxci", L"d:X.vxcs"}) {
        EXPECT_FALSE(IsRelativePath(absolute)) << absolute;
    }
}

// The extension is compared without regard to case, and a name must stand before it.
TEST(IsCompiledStoreName, NeedsMoreThanTheExtension)
{
    EXPECT_TRUE(IsCompiledStoreName(L"a.VXCS"));
    EXPECT_FALSE(IsCompiledStoreName(L".vxcs"));
    EXPECT_FALSE(IsCompiledStoreName(L"a.vxci"));
}

// Sets up Lib with an including library and one include beside it, and Search with two class
// stores at different depths. The files hold a single "x", since resolving looks at names and
// never parses.
class IncludeResolution : public ::testing::Test {
protected:
    IncludeResolution()
    {
        std::filesystem::create_directories(folder.File("Lib"));
        std::filesystem::create_directories(folder.File("Search/b/deep"));
        std::filesystem::create_directories(folder.File("Search/A"));
        WriteBytes(folder.File("Lib/Root.vxcl"), "x");
        WriteBytes(folder.File("Lib/Base.vxci"), "x");
        WriteBytes(folder.File("Search/b/deep/Sys.vxcs"), "x");
        WriteBytes(folder.File("Search/A/Other.vxcs"), "x");
        searchPath.Add(OwnedString(std::wstring_view(folder.WideFile("Search"))));
    }

    // Resolves as if Lib/Root.vxcl contained the text. The bare file name is passed separately,
    // because the search in the folder trees goes by name without the folders of the text.
    HRESULT Resolve(const std::wstring& text, std::wstring& out)
    {
        return CVXClassStore::ResolveIncludePath(folder.WideFile("Lib/Root.vxcl"), text,
                                                 std::wstring(IncludeFileName(text)), searchPath, out);
    }

    ScopedTempFolder folder;
    OwnedStringArray searchPath;
};

TEST_F(IncludeResolution, BesideTheIncludingLibraryExactlyOrWithoutRegardToCase)
{
    std::wstring out;
    EXPECT_EQ(Resolve(L"Base.vxci", out), S_OK);
    EXPECT_EQ(out, folder.WideFile("Lib/Base.vxci"));
    EXPECT_EQ(Resolve(L"BASE.VXCI", out), S_OK);
    // The path comes back in the spelling found on disk, not in that of the include text.
    EXPECT_EQ(out, folder.WideFile("Lib/Base.vxci"));
    EXPECT_EQ(Resolve(folder.WideFile("Lib/Base.vxci"), out), S_OK);
}

TEST_F(IncludeResolution, OnlyClassStoresAreLookedForOnTheSearchPath)
{
    std::wstring out;
    EXPECT_EQ(Resolve(L"sys.VXCS", out), S_OK);
    EXPECT_EQ(out, folder.WideFile("Search/b/deep/Sys.vxcs"));
    WriteBytes(folder.File("Search/b/Base.vxci"), "x");
    // Fails although a Base.vxci lies both in Lib and below Search: the folder Sub in the text is
    // not dropped beside the library, and a .vxci is not looked for on the search path. The path
    // left in out by the earlier call must be cleared as well.
    EXPECT_EQ(Resolve(L"Sub\\Base.vxci", out), E_FAIL);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(vxtest::ThreadErrorDescription(),
              L"Could not find library include Sub\\Base.vxci, included from " + folder.WideFile("Lib/Root.vxcl"));
}

// Include texts are arguments of the message, never its format.
TEST_F(IncludeResolution, IncludeTextIsQuotedLiterally)
{
    std::wstring out;
    // Used as a format, %d and %ls would read arguments that were never passed.
    EXPECT_EQ(Resolve(L"100%d%ls.vxci", out), E_FAIL);
    EXPECT_EQ(vxtest::ThreadErrorDescription(),
              L"Could not find library include 100%d%ls.vxci, included from " + folder.WideFile("Lib/Root.vxcl"));
}

TEST_F(IncludeResolution, WithoutAnIncludingPathOnlyTheSearchPathIsLeft)
{
    std::wstring out;
    // Without an including library there is no folder to look beside, so a .vxci has nowhere left
    // to be found, while a .vxcs still has the search path.
    EXPECT_EQ(CVXClassStore::ResolveIncludePath(L"", L"Base.vxci", L"Base.vxci", searchPath, out), E_FAIL);
    EXPECT_EQ(CVXClassStore::ResolveIncludePath(L"", L"Other.vxcs", L"Other.vxcs", searchPath, out), S_OK);
    EXPECT_EQ(out, folder.WideFile("Search/A/Other.vxcs"));
}

// A folder's own file wins over its subfolders; subfolders go in sorted order
// without regard to case.
TEST_F(IncludeResolution, FolderTreeWalkIsDepthFirstAndSorted)
{
    std::wstring out;
    WriteBytes(folder.File("Search/b/Other.vxcs"), "x");
    CVXClassStore::FindFileInFolderTree(folder.WideFile("Search"), L"Other.vxcs", out);
    EXPECT_EQ(out, folder.WideFile("Search/A/Other.vxcs"));
    WriteBytes(folder.File("Search/Other.vxcs"), "x");
    CVXClassStore::FindFileInFolderTree(folder.WideFile("Search"), L"Other.vxcs", out);
    EXPECT_EQ(out, folder.WideFile("Search/Other.vxcs"));
    // Here out still holds the previous hit, so a miss has to empty it; callers recognize a miss
    // by that. A folder that does not exist counts as a miss too.
    CVXClassStore::FindFileInFolderTree(folder.WideFile("Search"), L"Nowhere.vxcs", out);
    EXPECT_TRUE(out.empty());
    CVXClassStore::FindFileInFolderTree(folder.WideFile("Absent"), L"Other.vxcs", out);
    EXPECT_TRUE(out.empty());
}

} // namespace
