/*
 * Exercises the choice of the working store's library that receives what is imported from a source
 * library. A fitting library is reused, the root serves in some cases, and otherwise a new library
 * is made in the working folder and included by the root. The fixture loads a working store with
 * the root W.vxcl and its include Motors.vxci, and tests add source libraries with a chosen name
 * and path. They then look at the returned library, the modified flags, the order of libraries,
 * the log and the saved files.
 */
#include "import/importtargetlibrary.h"

#include "import/impcopytestsupport.h"
#include "objectmodel/ominclude.h"
#include "support/texthelpers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

using vxtest::FileNames;

class TargetLibraryTest : public vxtest::ImportCopyTest {
protected:
    TargetLibraryTest() { LoadWork(); }

    // A library of the source store, as an include of it would load.
    COMVXClassLibrary& SourceLibrary(const wchar_t* name, const std::wstring& path)
    {
        // Each call adds one more library to the source store, which owns it; libraries from
        // earlier calls stay there.
        COMVXClassLibrary& library = source.AddLibrary();
        library.Name = OwnedString(name);
        library.SetPath(path);
        return library;
    }

    // Looks in the fixture's store only. Tests that load a store of their own must search that
    // one.
    COMVXClassLibrary* Motors() { return store.FindIncludedLibrary(L"Motors.vxci"); }

    std::vector<std::wstring> RootIncludes()
    {
        std::vector<std::wstring> names;
        for (const auto& include : Root().Includes) names.push_back(vxtest::Text(include->FileName));
        return names;
    }

    std::wstring Folder() const { return set.WideFile("w"); }
};

struct ChoiceCase {
    const char* label;
    const wchar_t* name;
    const wchar_t* path;
    // The file name of the library chosen; for a new library also its Name.
    const wchar_t* chosenFile;
    // True when the working store must have grown by one library.
    bool created;
};

// Names are compared exactly and file names without regard to case. MOTORS therefore does not
// match the Name Motors and leads to a new library, while motors.vxci does find Motors.vxci. A
// match on the Name is enough even if the file is called differently, as with Drives.vxci in the
// second case.
const ChoiceCase kChoices[] = {
    {"compiled class store", L"Units", L"/elsewhere/Units.vxcs", L"W.vxcl", false},
    {"same Name", L"Motors", L"/elsewhere/Drives.vxci", L"Motors.vxci", false},
    {"Name differing in case", L"MOTORS", L"/elsewhere/Drives.vxci", L"Drives.vxci", true},
    {"file name of an owned library", L"Drives", L"/elsewhere/motors.vxci", L"Motors.vxci", false},
    {"unknown include", L"Pumps", L"/elsewhere/Pumps.vxci", L"Pumps.vxci", true},
    // The library a UOM definitions file is read into has a file name only.
    {"UOM definitions", L"CustomUOMs", L"CustomUOMs.vxci", L"CustomUOMs.vxci", true},
};

TEST_F(TargetLibraryTest, ChoosesByKindNameAndFileName)
{
    for (const ChoiceCase& c : kChoices) {
        SCOPED_TRACE(c.label);
        // A fresh store for each case, so that a library made for one cannot be found by the next.
        CVXClassStore work;
        ASSERT_EQ(work.LoadRootLibrary(WideWorkFile("W.vxcl")).GetRootResult(), S_OK);
        const std::size_t owned = work.GetLibraries().size();
        COMVXClassLibrary* chosen = GetImportTargetLibrary(work, SourceLibrary(c.name, c.path));
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(vxtest::Text(chosen->GetFileName()), c.chosenFile);
        // The chosen library is marked as modified by the choice itself, before anything is copied
        // into it.
        EXPECT_TRUE(chosen->IsModified());
        EXPECT_EQ(work.GetLibraries().size(), owned + (c.created ? 1 : 0));
        if (c.created) {
            EXPECT_EQ(vxtest::Text(chosen->Name), c.name);
        }
    }
}

TEST_F(TargetLibraryTest, SourceRootGoesToTheWorkingRoot)
{
    // Compares addresses: the answer must be the root object of the working store, and no library
    // may be added, so the count stays at root and Motors.
    EXPECT_EQ(GetImportTargetLibrary(store, *source.GetRootLibrary()), &Root());
    EXPECT_TRUE(Root().IsModified());
    EXPECT_EQ(store.GetLibraries().size(), 2u);
}

TEST_F(TargetLibraryTest, NewLibraryIsPlacedSecondIncludedByTheRootAndReused)
{
    // The backslashes must count as separators. Only the file name Pumps.vxci is kept from this
    // path; the folder is replaced by that of the working root.
    COMVXClassLibrary* made = GetImportTargetLibrary(store, SourceLibrary(L"Pumps", L"C:\\legacy\\Pumps.vxci"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(vxtest::Text(made->GetPath()), Folder() + L"/Pumps.vxci");
    EXPECT_EQ(made->Format, 1);
    EXPECT_FALSE(made->Compiled);
    EXPECT_EQ(store.GetLibraries()[1].get(), made);
    // The new library goes straight behind the root in precedence, ahead of Motors, which moves
    // from index 1 to 2. The include list of the root is ordered differently: there the new entry
    // is appended after Motors.
    EXPECT_EQ(FileNames(store.GetPrecedenceList()),
              (std::vector<std::wstring>{L"W.vxcl", L"Pumps.vxci", L"Motors.vxci"}));
    EXPECT_EQ(made->PrecedenceIndex, 1);
    EXPECT_EQ(Motors()->PrecedenceIndex, 2);
    EXPECT_EQ(RootIncludes(), (std::vector<std::wstring>{L"Motors.vxci", L"Pumps.vxci"}));
    EXPECT_TRUE(Root().IsModified());
    EXPECT_TRUE(made->IsModified());
    // Motors only changed its place and not its content, so it must not be saved again. The root
    // has a new include and does need saving.
    EXPECT_FALSE(Motors()->IsModified());

    // Found by its Name, although the path has another folder, file name and extension. Neither a
    // library nor an include is added.
    EXPECT_EQ(GetImportTargetLibrary(store, SourceLibrary(L"Pumps", L"/other/Elsewhere.qcl")), made);
    EXPECT_EQ(store.GetLibraries().size(), 3u);
    EXPECT_EQ(RootIncludes().size(), 2u);

    EXPECT_EQ(SavedBytes(*made), Expected("Pumps.vxci"));
    EXPECT_EQ(SavedBytes(Root()), Expected("W_with_Pumps.vxcl"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TargetLibraryTest, ReadOnlyCandidateGivesWayToTheRoot)
{
    // Taking the write permission away makes Motors unusable, though both its Name and its file
    // name match. The import goes to the root instead, and nothing is logged about it.
    ASSERT_EQ(::chmod(WorkFile("Motors.vxci").c_str(), 0444), 0);
    EXPECT_EQ(GetImportTargetLibrary(store, SourceLibrary(L"Motors", L"/elsewhere/Motors.vxci")), &Root());
    EXPECT_FALSE(Motors()->IsModified());
    EXPECT_TRUE(Root().IsModified());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TargetLibraryTest, ReadOnlyRootIsChosenWithTheWarning)
{
    ASSERT_EQ(::chmod(WorkFile("W.vxcl").c_str(), 0444), 0);
    COMVXClassLibrary* chosen = GetImportTargetLibrary(store, *source.GetRootLibrary());
    // There is no library left to fall back on, so the read-only root is still chosen and marked.
    // The user is told by two log lines that the file must be made writeable before saving.
    EXPECT_EQ(chosen, &Root());
    EXPECT_TRUE(chosen->IsReadOnly());
    EXPECT_TRUE(Root().IsModified());
    EXPECT_EQ(log.Lines(), (std::vector<std::wstring>{
                               L"[3] Warning a change has been made to the read-only library \"Work\"",
                               L"[3]   The file " + WideWorkFile("W.vxcl") +
                                   L" must be made writeable before you can save your changes",
                           }));
}

TEST_F(TargetLibraryTest, NewLibraryBesideAReadOnlyRootWarnsForTheRoot)
{
    ASSERT_EQ(::chmod(WorkFile("W.vxcl").c_str(), 0444), 0);
    COMVXClassLibrary* made = GetImportTargetLibrary(store, SourceLibrary(L"Pumps", L"/legacy/Pumps.vxci"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(vxtest::Text(made->GetFileName()), L"Pumps.vxci");
    EXPECT_FALSE(made->IsReadOnly());
    // The new file can be written, but its include has to go into the root. That changes the
    // read-only file, so the warning names the root's library and not the new one.
    EXPECT_TRUE(Root().IsModified());
    EXPECT_TRUE(log.Contains(L"[3] Warning a change has been made to the read-only library \"Work\""));
}

struct ForeignCase {
    const char* label;
    std::vector<std::string> foreignFiles;
    // The existing file that the log line names, spelled as it is on disk.
    const wchar_t* found;
    const wchar_t* chosen;
};

TEST_F(TargetLibraryTest, ForeignFileIsNeverTakenOver)
{
    // A file name is taken even if it differs only in case, so that pumps.vxci also leads to
    // Pumps_1.vxci. Numbers are tried upwards from 1: with Pumps_1.vxci present as well,
    // Pumps_2.vxci is used, while the log still names the file that first stood in the way.
    const std::vector<ForeignCase> cases = {
        {"same name", {"Pumps.vxci"}, L"Pumps.vxci", L"Pumps_1.vxci"},
        {"name in another case", {"pumps.vxci"}, L"pumps.vxci", L"Pumps_1.vxci"},
        {"first number taken too", {"Pumps.vxci", "Pumps_1.vxci"}, L"Pumps.vxci", L"Pumps_2.vxci"},
    };
    for (const ForeignCase& c : cases) {
        SCOPED_TRACE(c.label);
        vxtest::StoreFixtureCopy copy("import_copy");
        // The files lie in the working folder but the root does not include them, so the store
        // knows nothing of them.
        for (const std::string& name : c.foreignFiles) vxtest::WriteBytes(copy.File("w/" + name), "not mine\r\n");
        CVXClassStore work;
        ASSERT_EQ(work.LoadRootLibrary(copy.WideFile("w/W.vxcl")).GetRootResult(), S_OK);
        // Drops what was logged so far, in this case or by an earlier one, because the whole log
        // is compared below.
        log.Clear();

        COMVXClassLibrary* made = GetImportTargetLibrary(work, SourceLibrary(L"Pumps", L"/legacy/Pumps.vxci"));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(vxtest::Text(made->GetFileName()), c.chosen);
        // Only the file name gets the number; the Name stays that of the source library.
        EXPECT_EQ(vxtest::Text(made->Name), L"Pumps");
        const std::wstring folder = copy.WideFile("w");
        EXPECT_EQ(log.Lines(), (std::vector<std::wstring>{L"[3] The file " + folder + L"/" + c.found +
                                                          L" already exists; the imported library Pumps is "
                                                          L"written to " +
                                                          folder + L"/" + c.chosen}));
        // The root must include the numbered file, or a later load would pick up the foreign one.
        EXPECT_EQ(vxtest::Text(work.GetRootLibrary()->Includes.back()->FileName), c.chosen);

        // Choosing the name is only half of the promise. Saving each modified library shows that
        // the foreign files keep their bytes and that the new content goes to the numbered file.
        OMLibraryFileWriter writer;
        for (const auto& library : work.GetLibraries()) {
            if (library->IsModified()) {
                EXPECT_EQ(library->Save(writer), S_OK);
            }
        }
        for (const std::string& name : c.foreignFiles) {
            EXPECT_EQ(vxtest::ReadBytes(copy.File("w/" + name)), "not mine\r\n");
        }
        EXPECT_TRUE(vx::IsExistingFile(vx::JoinPath(folder, c.chosen)));
    }
}

} // namespace
