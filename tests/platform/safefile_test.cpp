#include "platform/filepath.h"
#include "platform/safefile.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

class SafeFile : public ::testing::Test {
protected:
    std::wstring Target() const { return temp_.WideFile("lib.vxcl"); }
    std::string NativeTarget() const { return temp_.File("lib.vxcl"); }

    // Names in the folder: a leftover temporary file would show here.
    std::vector<std::wstring> Names() const
    {
        std::vector<vx::FolderEntry> entries;
        EXPECT_EQ(vx::ListFolder(temp_.WideFile(""), entries), S_OK);
        std::vector<std::wstring> names;
        for (const vx::FolderEntry& entry : entries) names.push_back(entry.name);
        return names;
    }
    mode_t ModeOf(const std::string& path) const
    {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0);
        return info.st_mode & 07777;
    }

    vxtest::ScopedTempFolder temp_;
};

TEST_F(SafeFile, NewFileHoldsExactlyTheBytesWritten)
{
    vx::SafeFileWriter writer;
    ASSERT_EQ(writer.Open(Target()), S_OK);
    std::string big(200000, 'x');
    big[123456] = '\0';
    EXPECT_EQ(writer.Write("head"), S_OK);
    EXPECT_EQ(writer.Write(big), S_OK);
    EXPECT_FALSE(vxtest::ReadBytes(NativeTarget()) == "head" + big);  // nothing visible before the commit
    EXPECT_EQ(writer.Commit(), S_OK);
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_EQ(vxtest::ReadBytes(NativeTarget()), "head" + big);
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"lib.vxcl"});
}

TEST_F(SafeFile, ReplacingKeepsThePermissionBits)
{
    vxtest::WriteBytes(NativeTarget(), "old content");
    ASSERT_EQ(::chmod(NativeTarget().c_str(), 0640), 0);
    vx::SafeFileWriter writer;
    ASSERT_EQ(writer.Open(Target()), S_OK);
    EXPECT_EQ(writer.Write("new"), S_OK);
    EXPECT_EQ(writer.Commit(), S_OK);
    EXPECT_EQ(vxtest::ReadBytes(NativeTarget()), "new");
    EXPECT_EQ(ModeOf(NativeTarget()), 0640u);
}

// The replacement is a new file, so its owner and group are those of the writer
// unless they are carried over: in a shared folder the group's members would
// lose their right to write the file. Only root may give a file to another user.
TEST_F(SafeFile, ReplacingKeepsTheOwnerAndGroup)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user to replace";
    vxtest::WriteBytes(NativeTarget(), "old content");
    ASSERT_EQ(::chown(NativeTarget().c_str(), 4321, 4322), 0);
    ASSERT_EQ(::chmod(NativeTarget().c_str(), 02664), 0);
    vx::SafeFileWriter writer;
    ASSERT_EQ(writer.Open(Target()), S_OK);
    EXPECT_EQ(writer.Write("new"), S_OK);
    EXPECT_EQ(writer.Commit(), S_OK);
    struct stat info {};
    ASSERT_EQ(::stat(NativeTarget().c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4322u);
    EXPECT_EQ(info.st_mode & 07777, 02664u);
    EXPECT_EQ(vxtest::ReadBytes(NativeTarget()), "new");
}

// The new content of a private file is as private while it is being written.
TEST_F(SafeFile, TemporaryFileOfAPrivateTargetIsPrivate)
{
    vxtest::WriteBytes(NativeTarget(), "secret");
    ASSERT_EQ(::chmod(NativeTarget().c_str(), 0600), 0);
    vx::SafeFileWriter writer;
    ASSERT_EQ(writer.Open(Target()), S_OK);
    const std::vector<std::wstring> names = Names();
    ASSERT_EQ(names.size(), 2u);
    const std::wstring temporary = names[0] == L"lib.vxcl" ? names[1] : names[0];
    EXPECT_EQ(ModeOf(temp_.File(vx::ToNativePath(temporary))) & 077, 0u);
    EXPECT_EQ(writer.Commit(), S_OK);
    EXPECT_EQ(ModeOf(NativeTarget()), 0600u);
}

// As root a rename over a 0444 file would succeed: the refusal comes from the mode bits.
TEST_F(SafeFile, ReadOnlyTargetIsRefusedAndUntouched)
{
    vxtest::WriteBytes(NativeTarget(), "old content");
    ASSERT_EQ(::chmod(NativeTarget().c_str(), 0444), 0);
    vx::SafeFileWriter writer;
    EXPECT_EQ(writer.Open(Target()), E_ACCESSDENIED);
    EXPECT_EQ(writer.ErrorText(), L"Permission denied");
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_EQ(writer.Write("new"), E_ACCESSDENIED);
    EXPECT_EQ(writer.Commit(), E_ACCESSDENIED);
    EXPECT_EQ(vxtest::ReadBytes(NativeTarget()), "old content");
    EXPECT_EQ(ModeOf(NativeTarget()), 0444u);
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"lib.vxcl"});
}

TEST_F(SafeFile, OpenFailuresCarryTheWindowsCodes)
{
    ASSERT_EQ(::mkdir(temp_.File("folder.vxcl").c_str(), 0755), 0);
    vx::SafeFileWriter writer;
    EXPECT_EQ(writer.Open(temp_.WideFile("folder.vxcl")), E_ACCESSDENIED);
    EXPECT_EQ(writer.Open(temp_.WideFile("nofolder/x.vxcl")), MakeHResult(0x80070003u));
    EXPECT_EQ(writer.ErrorText(), L"No such file or directory");
    EXPECT_EQ(writer.Open(temp_.WideFile(std::string(300, 'n'))), MakeHResult(0x800700CEu));
}

TEST_F(SafeFile, InjectedWriteFailureKeepsTheOldFileAndSticks)
{
    vxtest::WriteBytes(NativeTarget(), "old content");
    vx::SafeFileWriter writer;
    ASSERT_EQ(writer.Open(Target()), S_OK);
    const vx::ScopedWriteFailure full(ENOSPC, 1000);
    const std::string chunk(70000, 'y');
    EXPECT_EQ(writer.Write(chunk), MakeHResult(0x80070070u));
    EXPECT_EQ(writer.Write("z"), MakeHResult(0x80070070u));
    EXPECT_EQ(writer.Commit(), MakeHResult(0x80070070u));
    EXPECT_EQ(writer.ErrorText(), L"No space left on device");
    EXPECT_EQ(vxtest::ReadBytes(NativeTarget()), "old content");
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"lib.vxcl"});
}

TEST_F(SafeFile, FailureOfTheLastBufferFailsTheCommit)
{
    vxtest::WriteBytes(NativeTarget(), "old content");
    vx::SafeFileWriter writer;
    ASSERT_EQ(writer.Open(Target()), S_OK);
    EXPECT_EQ(writer.Write("short, still buffered"), S_OK);
    const vx::ScopedWriteFailure failing(EIO, 5);
    EXPECT_EQ(writer.Commit(), E_FAIL);
    EXPECT_EQ(writer.ErrorText(), L"Input/output error");
    EXPECT_EQ(vxtest::ReadBytes(NativeTarget()), "old content");
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"lib.vxcl"});
}

TEST_F(SafeFile, WriterDroppedWithoutCommitLeavesNoTrace)
{
    vxtest::WriteBytes(NativeTarget(), "old content");
    {
        vx::SafeFileWriter writer;
        ASSERT_EQ(writer.Open(Target()), S_OK);
        EXPECT_EQ(writer.Write("new"), S_OK);
    }
    EXPECT_EQ(vxtest::ReadBytes(NativeTarget()), "old content");
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"lib.vxcl"});
}

TEST_F(SafeFile, SymbolicLinkTargetReplacesTheFileItPointsTo)
{
    vxtest::WriteBytes(temp_.File("real.vxcl"), "old");
    ASSERT_EQ(::symlink("real.vxcl", NativeTarget().c_str()), 0);
    vx::SafeFileWriter writer;
    ASSERT_EQ(writer.Open(Target()), S_OK);
    EXPECT_EQ(writer.Write("new"), S_OK);
    EXPECT_EQ(writer.Commit(), S_OK);
    struct stat info {};
    ASSERT_EQ(::lstat(NativeTarget().c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(vxtest::ReadBytes(temp_.File("real.vxcl")), "new");
}

TEST_F(SafeFile, WriteWithoutOpenFails)
{
    vx::SafeFileWriter writer;
    EXPECT_TRUE(Failed(writer.Write("x")));
    EXPECT_TRUE(Failed(writer.Commit()));
}

} // namespace
