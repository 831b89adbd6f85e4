#include "dialogs/classstorescan.h"

#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The data model fixture copied into a folder of the test's own, where links
// can be added to it.
class ClassStoreScan : public ::testing::Test {
protected:
    ClassStoreScan()
    {
        fs::copy(std::string(VX_FIXTURES_DIR) + "/dialogs/newlib/DataModel", Folder("DataModel"),
                 fs::copy_options::recursive);
    }

    std::string Folder(const std::string& relative) const { return temp.File(relative); }
    OwnedStringArray Folders(std::initializer_list<const char*> relatives) const
    {
        OwnedStringArray folders;
        for (const char* relative : relatives) folders.Add(OwnedString(std::wstring_view(temp.WideFile(relative))));
        return folders;
    }

    vxtest::ScopedTempFolder temp;
};

// Files ending ".vxcs" in any case, in the folder and every folder below it;
// hidden files, folders named like a store and other files are left out; a
// name met again in another case is listed once, as first met.
TEST_F(ClassStoreScan, ListsEveryStoreOnceSortedWithoutRegardToCase)
{
    const std::vector<std::wstring> expected{L"EngineeringModel.vxcs", L"Inner.vxcs", L"PipingModel.VXCS",
                                             L"SystemModel.vxcs", L"Units.vxcs"};
    EXPECT_EQ(ScanClassStores(Folders({"DataModel"})), expected);
}

// A store in two search folders is listed once, as the first folder has it.
TEST_F(ClassStoreScan, AStoreInTwoFoldersIsListedOnce)
{
    fs::create_directory(Folder("Second"));
    vxtest::WriteBytes(Folder("Second/engineeringmodel.VXCS"), "");
    vxtest::WriteBytes(Folder("Second/Extra.vxcs"), "");

    const std::vector<std::wstring> expected{L"EngineeringModel.vxcs", L"Extra.vxcs", L"Inner.vxcs",
                                             L"PipingModel.VXCS", L"SystemModel.vxcs", L"Units.vxcs"};
    EXPECT_EQ(ScanClassStores(Folders({"DataModel", "Second"})), expected);
}

// Links to folders are never followed, so a loop ends the scan like any
// folder; a link to a store file counts, one leading nowhere does not.
TEST_F(ClassStoreScan, FollowsNoFolderLinkSoALoopEnds)
{
    fs::create_directory_symlink(Folder("DataModel"), Folder("DataModel/Piping/Loop"));
    fs::create_directory_symlink(Folder("Outside"), Folder("DataModel/Elsewhere"));
    fs::create_directory(Folder("Outside"));
    vxtest::WriteBytes(Folder("Outside/Outside.vxcs"), "");
    fs::create_symlink(Folder("DataModel/Units/Units.vxcs"), Folder("DataModel/Alias.vxcs"));
    fs::create_symlink(Folder("DataModel/none.vxcs"), Folder("DataModel/Dangling.vxcs"));

    const std::vector<std::wstring> expected{L"Alias.vxcs", L"EngineeringModel.vxcs", L"Inner.vxcs",
                                             L"PipingModel.VXCS", L"SystemModel.vxcs", L"Units.vxcs"};
    EXPECT_EQ(ScanClassStores(Folders({"DataModel"})), expected);
}

TEST_F(ClassStoreScan, AMissingFolderHasNoStores)
{
    EXPECT_TRUE(ScanClassStores(Folders({"Missing"})).empty());
    EXPECT_TRUE(ScanClassStores({}).empty());
}

} // namespace
