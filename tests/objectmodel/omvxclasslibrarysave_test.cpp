#include "objectmodel/omvxclasslibrary.h"

#include "globalinclude/capturingsinks.h"
#include "objectmodel/omtestsupport.h"
#include "support/scoped_temp_folder.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace {

using vxtest::ReadBytes;
using vxtest::RecordingFileWriter;
using vxtest::ScopedModuleCapture;
using vxtest::ScopedTempFolder;
using vxtest::ThreadErrorDescription;

const std::string kOldContent = "<?xml version=\"1.0\"?>\r\n<VXClassLibrary Name=\"Plant\" Format=\"1\"/>";

class SaveTest : public ::testing::Test {
protected:
    SaveTest()
    {
        library.Name.Assign(L"Plant");
        library.SetModified(true);
    }

    std::wstring PutOldFile(const std::string& name, mode_t mode)
    {
        vxtest::WriteBytes(folder.File(name), kOldContent);
        EXPECT_EQ(::chmod(folder.File(name).c_str(), mode), 0);
        library.SetPath(folder.WideFile(name));
        return folder.WideFile(name);
    }

    std::size_t FilesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder.Path()),
                                                      std::filesystem::directory_iterator()));
    }

    ScopedTempFolder folder;
    ScopedModuleCapture capture{1};
    RecordingFileWriter writer{"new content"};
    COMVXClassLibrary library;
};

TEST_F(SaveTest, WritesThroughTheWriterAndLeavesTheFlagToTheCaller)
{
    const std::wstring path = PutOldFile("Plant.vxcl", 0644);

    EXPECT_EQ(library.Save(writer), S_OK);

    ASSERT_EQ(writer.calls.size(), 1u);
    EXPECT_EQ(writer.calls[0].library, &library);
    EXPECT_EQ(writer.calls[0].path, path);
    EXPECT_EQ(ReadBytes(folder.File("Plant.vxcl")), "new content");
    EXPECT_TRUE(library.IsModified());
    EXPECT_FALSE(vx::com::GetErrorInfo());
}

TEST_F(SaveTest, ACompiledLibraryIsNeverWritten)
{
    vxtest::WriteBytes(folder.File("System.vxcs"), kOldContent);
    library.SetPath(folder.WideFile("System.vxcs"));
    struct stat before {};
    ASSERT_EQ(::stat(folder.File("System.vxcs").c_str(), &before), 0);

    EXPECT_EQ(library.Save(writer), S_OK);

    struct stat after {};
    ASSERT_EQ(::stat(folder.File("System.vxcs").c_str(), &after), 0);
    EXPECT_TRUE(writer.calls.empty());
    EXPECT_EQ(ReadBytes(folder.File("System.vxcs")), kOldContent);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

TEST_F(SaveTest, ALibraryWithoutFileNameIsRefused)
{
    EXPECT_EQ(library.Save(writer), E_FAIL);
    EXPECT_EQ(ThreadErrorDescription(), L"Could not save library Plant, its filename has not been set");
    EXPECT_TRUE(writer.calls.empty());
    EXPECT_TRUE(library.IsModified());
}

TEST_F(SaveTest, AReadOnlyFileIsRefusedAndKeptAlsoForRoot)
{
    const std::wstring path = PutOldFile("Plant.vxcl", 0444);

    EXPECT_EQ(library.Save(writer), E_FAIL);

    EXPECT_EQ(ThreadErrorDescription(), L"Could not save library Plant, the file " + path + L" is read only");
    EXPECT_TRUE(writer.calls.empty());
    EXPECT_EQ(ReadBytes(folder.File("Plant.vxcl")), kOldContent);
    EXPECT_TRUE(library.IsModified());
}

TEST_F(SaveTest, APartlyLoadedLibraryIsNeverSavedOverItsFile)
{
    const std::wstring path = PutOldFile("Plant.vxcl", 0644);
    library.MarkLoadFailed();

    EXPECT_EQ(library.Save(writer), E_FAIL);

    EXPECT_EQ(ThreadErrorDescription(),
              L"Could not save library Plant, the file " + path + L" was not loaded completely");
    EXPECT_TRUE(writer.calls.empty());
    EXPECT_EQ(ReadBytes(folder.File("Plant.vxcl")), kOldContent);
    EXPECT_TRUE(library.IsModified());
}

TEST_F(SaveTest, AFailedWriteReturnsTheWritersErrorAndKeepsTheOldFile)
{
    PutOldFile("Plant.vxcl", 0644);
    HRESULT hr = S_OK;
    {
        vx::ScopedWriteFailure diskFull(ENOSPC, 4);
        hr = library.Save(writer);
    }

    EXPECT_TRUE(Failed(hr));
    EXPECT_EQ(ThreadErrorDescription(), L"Can't write to file");
    EXPECT_EQ(writer.calls.size(), 1u);
    EXPECT_EQ(ReadBytes(folder.File("Plant.vxcl")), kOldContent);
    EXPECT_EQ(FilesInFolder(), 1u);
    EXPECT_TRUE(library.IsModified());
}

} // namespace
