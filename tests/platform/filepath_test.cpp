/*
 * Checks path handling first on plain text and then against real folders. The text tests cover
 * splitting, joining and the folder and name parts, with slash and backslash both taken as
 * separators. The FileLookUp tests create files in a temporary folder and look them up by exact
 * name, by another case and by stored paths with backslashes, then probe them for reading. The
 * last tests list a folder's entries in order with their kinds.
 */
#include "platform/filepath.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using Parts = std::vector<std::wstring>;

TEST(FilePath, SplitAcceptsBothSeparatorsAndDropsEmptyParts)
{
    EXPECT_EQ(vx::SplitPath(L"a/b\\c.vxcl"), (Parts{L"a", L"b", L"c.vxcl"}));
    // A leading separator leaves no trace in the parts, so they cannot tell an absolute path from
    // a relative one.
    EXPECT_EQ(vx::SplitPath(L"/a//b/"), (Parts{L"a", L"b"}));
    EXPECT_EQ(vx::SplitPath(L"\\\\server\\x"), (Parts{L"server", L"x"}));
    EXPECT_EQ(vx::SplitPath(L"name"), (Parts{L"name"}));
    EXPECT_EQ(vx::SplitPath(L""), Parts{});
    EXPECT_EQ(vx::SplitPath(L"/"), Parts{});
}

TEST(FilePath, FolderAndFileNameParts)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* folder;
        const wchar_t* name;
    };
    // The cut falls at the last separator of either kind: /lib/a\b.vxci gives /lib/a and b.vxci.
    // The folder of /c.vxcl is empty, just like that of the bare name c.vxcl, so the two parts
    // cannot always be joined back into the path.
    const Case cases[] = {
        {L"a/b/c.vxcl", L"a/b", L"c.vxcl"},
        {L"Sub\\X.vxcs", L"Sub", L"X.vxcs"},
        {L"/lib/a\\b.vxci", L"/lib/a", L"b.vxci"},
        {L"c.vxcl", L"", L"c.vxcl"},
        {L"/c.vxcl", L"", L"c.vxcl"},
        {L"a/", L"a", L""},
        {L"", L"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vx::PathFolder(c.path), c.folder) << c.path;
        EXPECT_EQ(vx::PathFileName(c.path), c.name) << c.path;
    }
}

// A file beside a library in the file system's root folder lies in the root
// folder too, not in the working folder.
TEST(FilePath, PathBesideKeepsTheFolderWithItsSeparator)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* beside;
    };
    // The new name replaces what follows the last separator, and that separator stays as it was
    // written: a\root.vxcl becomes a\inc.vxcl. Without a separator the name stands alone.
    const Case cases[] = {
        {L"/root.vxcl", L"/inc.vxcl"},
        {L"/a/b/root.vxcl", L"/a/b/inc.vxcl"},
        {L"a\\root.vxcl", L"a\\inc.vxcl"},
        {L"root.vxcl", L"inc.vxcl"},
        {L"a/", L"a/inc.vxcl"},
        {L"", L"inc.vxcl"},
    };
    for (const Case& c : cases) EXPECT_EQ(vx::PathBeside(c.path, L"inc.vxcl"), c.beside) << c.path;
}

TEST(FilePath, JoinNormaliseAndAbsolute)
{
    // A separator is added only if the left side does not end in one of either kind. An empty left
    // side adds none, or a relative name would turn into an absolute path.
    EXPECT_EQ(vx::JoinPath(L"a", L"b.vxcl"), L"a/b.vxcl");
    EXPECT_EQ(vx::JoinPath(L"a/", L"b.vxcl"), L"a/b.vxcl");
    EXPECT_EQ(vx::JoinPath(L"a\\", L"b.vxcl"), L"a\\b.vxcl");
    EXPECT_EQ(vx::JoinPath(L"", L"b.vxcl"), L"b.vxcl");
    EXPECT_EQ(vx::JoinPath(L"/", L"b.vxcl"), L"/b.vxcl");
    EXPECT_EQ(vx::NormalizeSeparators(L"a\\b/c\\"), L"a/b/c/");
    EXPECT_TRUE(vx::IsAbsolutePath(L"/x"));
    EXPECT_FALSE(vx::IsAbsolutePath(L"x/y"));
    // A leading backslash separates parts but does not make a path absolute.
    EXPECT_FALSE(vx::IsAbsolutePath(L"\\x"));
    EXPECT_FALSE(vx::IsAbsolutePath(L""));
}

TEST(FilePath, NativePathIsUtf8)
{
    // U+00E9 becomes the two bytes C3 A9.
    EXPECT_EQ(vx::ToNativePath(L"/t/\u00E9t\u00E9.vxcl"), "/t/\xC3\xA9t\xC3\xA9.vxcl");
}

// Each test gets its own fixture object and so its own folder, which lets a test add files without
// disturbing the others.
class FileLookUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        vxtest::WriteBytes(temp_.File("Lib.vxcl"), "x");
        vxtest::WriteBytes(temp_.File("\xC3\x89t\xC3\xA9.vxcl"), "x");  // "Été.vxcl"
        ASSERT_EQ(::mkdir(temp_.File("Folder.vxcl").c_str(), 0755), 0);
    }
    // The tests append a name straight to this text, so it has to end in a separator.
    std::wstring Folder() const { return temp_.WideFile(""); }

    vxtest::ScopedTempFolder temp_;
};

TEST_F(FileLookUp, ExactNameThenWithoutRegardToCase)
{
    const std::wstring folder = Folder();
    EXPECT_EQ(vx::FindFileInFolder(folder, L"Lib.vxcl"), folder + L"Lib.vxcl");
    // The answer carries the name as it is stored on disk, not as it was asked for.
    EXPECT_EQ(vx::FindFileInFolder(folder, L"lIB.VXCL"), folder + L"Lib.vxcl");
    EXPECT_EQ(vx::FindFileInFolder(folder, L"Missing.vxcl"), std::nullopt);
    EXPECT_EQ(vx::FindFileInFolder(folder, L""), std::nullopt);
}

TEST_F(FileLookUp, OnlyAsciiLettersFold)
{
    // The last letter is stored as U+00E9 and asked for as U+00C9, which do not fold together. The
    // next request differs from the stored name in ASCII letters only and is found.
    EXPECT_EQ(vx::FindFileInFolder(Folder(), L"\u00C9T\u00C9.VXCL"), std::nullopt);
    EXPECT_EQ(vx::FindFileInFolder(Folder(), L"\u00C9T\u00E9.VXCL"), Folder() + L"\u00C9t\u00E9.vxcl");
}

TEST_F(FileLookUp, AFolderIsNotAFile)
{
    EXPECT_EQ(vx::FindFileInFolder(Folder(), L"folder.vxcl"), std::nullopt);
    EXPECT_EQ(vx::FindFileInFolder(Folder(), L"Folder.vxcl"), std::nullopt);
}

TEST_F(FileLookUp, ExactNameWinsOverAnotherCaseAndTiesTakeTheFirstSorted)
{
    vxtest::WriteBytes(temp_.File("LIB.vxcl"), "y");
    EXPECT_EQ(vx::FindFileInFolder(Folder(), L"Lib.vxcl"), Folder() + L"Lib.vxcl");
    EXPECT_EQ(vx::FindFileInFolder(Folder(), L"LIB.vxcl"), Folder() + L"LIB.vxcl");
    EXPECT_EQ(vx::FindFileInFolder(Folder(), L"lib.vxcl"), Folder() + L"LIB.vxcl");
}

TEST_F(FileLookUp, StoredPathWithBackslashes)
{
    const std::wstring stored = temp_.WideFile("") + L"sub\\INNER.vxci";
    ASSERT_EQ(::mkdir(temp_.File("sub").c_str(), 0755), 0);
    vxtest::WriteBytes(temp_.File("sub/inner.vxci"), "x");
    EXPECT_EQ(vx::LookUpFile(stored), temp_.WideFile("sub/inner.vxci"));
    EXPECT_EQ(vx::LookUpFile(temp_.WideFile("nofolder/inner.vxci")), std::nullopt);
}

TEST_F(FileLookUp, ProbeForReadingGivesTheSystemsReason)
{
    struct Case {
        const char* name;
        HRESULT hr;
        const wchar_t* text;
    };
    // A missing file and a missing folder share a text but not a code, so both are compared. For
    // the folder a plain open is not enough, since POSIX lets a directory be opened read-only.
    const Case cases[] = {
        {"Lib.vxcl", S_OK, L""},
        {"Missing.vxcl", HResultFromWin32(vx::kWin32FileNotFound), L"No such file or directory"},
        {"nofolder/Missing.vxcl", HResultFromWin32(vx::kWin32PathNotFound), L"No such file or directory"},
        {"Folder.vxcl", E_ACCESSDENIED, L"Is a directory"},
    };
    for (const Case& c : cases) {
        const vx::ErrnoFailure failure = vx::ProbeFileForReading(temp_.WideFile(c.name));
        EXPECT_EQ(failure.hr, c.hr) << c.name;
        EXPECT_EQ(failure.text, c.text) << c.name;
    }
}

TEST(FolderListing, SortedWithoutRegardToCaseAndLinksNotFollowed)
{
    const vxtest::ScopedTempFolder temp;
    vxtest::WriteBytes(temp.File("b.vxcs"), "");
    vxtest::WriteBytes(temp.File("A.vxcs"), "");
    vxtest::WriteBytes(temp.File("a.vxcs"), "");
    // The byte FF cannot occur in UTF-8. The entry is left out of the list while the listing as a
    // whole still succeeds.
    vxtest::WriteBytes(temp.File("bad\xFF.vxcs"), "");
    ASSERT_EQ(::mkdir(temp.File("C").c_str(), 0755), 0);
    // The link points back at the folder that holds it, so a recursive walk that followed it would
    // go round in circles.
    ASSERT_EQ(::symlink(temp.Path().c_str(), temp.File("d-loop").c_str()), 0);

    std::vector<vx::FolderEntry> entries;
    ASSERT_EQ(vx::ListFolder(temp.WideFile(""), entries), S_OK);
    std::vector<std::wstring> names;
    std::vector<vx::FolderEntryKind> kinds;
    for (const vx::FolderEntry& entry : entries) {
        names.push_back(entry.name);
        kinds.push_back(entry.kind);
    }
    using K = vx::FolderEntryKind;
    // A plain sort by code would put C before a.vxcs. Names that differ only in case still have a
    // fixed order, capital first.
    EXPECT_EQ(names, (Parts{L"A.vxcs", L"a.vxcs", L"b.vxcs", L"C", L"d-loop"}));
    EXPECT_EQ(kinds, (std::vector<K>{K::File, K::File, K::File, K::Folder, K::SymbolicLink}));
}

TEST(FolderListing, MissingFolderFailsWithPathNotFound)
{
    const vxtest::ScopedTempFolder temp;
    // Starts with an old entry to show that a failed listing empties the caller's list too.
    std::vector<vx::FolderEntry> entries{{L"stale", vx::FolderEntryKind::File}};
    EXPECT_EQ(vx::ListFolder(temp.WideFile("nofolder"), entries), MakeHResult(0x80070003u));
    EXPECT_TRUE(entries.empty());
}

} // namespace
