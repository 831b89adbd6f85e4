/*
 * Checks a writer that replaces a file as a whole: Open creates a temporary file next to the
 * target, Write fills it through a buffer, and Commit puts it in the target's place. Until then
 * the old file stays as it was, and a failure or a dropped writer has to leave it so. The fixture
 * gives each test a folder of its own, and listing that folder shows whether a temporary file was
 * left behind.
 */
#include "platform/filepath.h"
#include "platform/safefile.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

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
        // Keeps the set-id bits along with the permissions, which the test with the mode 02664
        // depends on.
        return info.st_mode & 07777;
    }

    vxtest::ScopedTempFolder temp_;
};

TEST_F(SafeFile, NewFileHoldsExactlyTheBytesWritten)
{
    vx::SafeFileWriter writer;
    ASSERT_EQ(writer.Open(Target()), S_OK);
    std::string big(200000, 'x');
    // A zero byte inside the content would cut it short if it were handled as a C string.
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
    // Under the usual umask of 022 a new file would get 0644, so 0640 can only come from the file
    // that was replaced.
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
    // Owner first, mode second: chown may clear the set-id bits, and 02664 contains one.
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
    // Taken while the writer is still open, so the folder holds both the target and its temporary
    // file.
    const std::vector<std::wstring> names = Names();
    ASSERT_EQ(names.size(), 2u);
    // The order of the listing is not relied on; the temporary file is the one that is not the
    // target.
    const std::wstring temporary = names[0] == L"lib.vxcl" ? names[1] : names[0];
    // 077 covers the rights of group and others, none of which may be set.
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
    // After a refused Open, Write and Commit repeat its error, so a caller that checks only the
    // last result still learns the reason.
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
    // The parent folder does not exist. The same writer is used for all three attempts, since a
    // failed Open leaves it ready for another.
    EXPECT_EQ(writer.Open(temp_.WideFile("nofolder/x.vxcl")), MakeHResult(0x80070003u));
    EXPECT_EQ(writer.ErrorText(), L"No such file or directory");
    // 300 characters are more than the 255 bytes that common file systems allow for one name.
    EXPECT_EQ(writer.Open(temp_.WideFile(std::string(300, 'n'))), MakeHResult(0x800700CEu));
}

TEST_F(SafeFile, InjectedWriteFailureKeepsTheOldFileAndSticks)
{
    vxtest::WriteBytes(NativeTarget(), "old content");
    vx::SafeFileWriter writer;
    ASSERT_EQ(writer.Open(Target()), S_OK);
    const vx::ScopedWriteFailure full(ENOSPC, 1000);
    const std::string chunk(70000, 'y');
    // The chunk is too large to wait in the buffer, so the error already shows in this call.
    EXPECT_EQ(writer.Write(chunk), MakeHResult(0x80070070u));
    // One byte would fit the buffer, but the first error sticks: later writes and the commit
    // return it too, and content with a gap never replaces the old file.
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
    // Succeeds because the text has only reached the buffer. The error can first appear when
    // Commit writes it out, so a caller must check the result of Commit even if every Write
    // succeeded.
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
        // The inner block ends the writer's life without a commit, and its destructor has to
        // remove the temporary file.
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
    // The link is relative, so it is resolved from the folder that holds it and not from the
    // current directory.
    ASSERT_EQ(::symlink("real.vxcl", NativeTarget().c_str()), 0);
    vx::SafeFileWriter writer;
    ASSERT_EQ(writer.Open(Target()), S_OK);
    EXPECT_EQ(writer.Write("new"), S_OK);
    EXPECT_EQ(writer.Commit(), S_OK);
    struct stat info {};
    // lstat looks at the link itself. stat would follow it and could not tell whether the link had
    // been replaced by a plain file.
    ASSERT_EQ(::lstat(NativeTarget().c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(vxtest::ReadBytes(temp_.File("real.vxcl")), "new");
}

// A writer killed while it wrote leaves its temporary file behind; the next
// save of the same target clears it away. Files only named like another
// target's temporary files, or not like one at all, stay.
TEST_F(SafeFile, SaveRemovesTheStaleTemporaryFilesOfItsTarget)
{
    // Each name misses the pattern in one way. A temporary file is called by a dot, the target's
    // name, a dot, twelve hexadecimal digits and ".tmp". Here, in order, the target differs, a
    // digit is lacking, "g" is not hexadecimal, something follows ".tmp", and the leading dot is
    // absent.
    const std::vector<std::wstring> kept = {L".other.vxcl.0123456789ab.tmp", L".lib.vxcl.0123456789a.tmp",
                                            L".lib.vxcl.0123456789ag.tmp", L".lib.vxcl.0123456789ab.tmp~",
                                            L"lib.vxcl.0123456789ab.tmp"};
    for (const std::wstring& name : kept) vxtest::WriteBytes(temp_.File(vx::ToNativePath(name)), "other");
    // These two fit the pattern and no process holds a lock on them, so the save removes them.
    vxtest::WriteBytes(temp_.File(".lib.vxcl.0123456789ab.tmp"), "killed while writing");
    vxtest::WriteBytes(temp_.File(".lib.vxcl.fedcba987654.tmp"), "killed while writing");

    vx::SafeFileWriter writer;
    ASSERT_EQ(writer.Open(Target()), S_OK);
    EXPECT_EQ(writer.Write("new"), S_OK);
    EXPECT_EQ(writer.Commit(), S_OK);

    std::vector<std::wstring> expected = kept;
    expected.push_back(L"lib.vxcl");
    std::vector<std::wstring> names = Names();
    // Sorted on both sides, because the order in which the folder is listed does not matter.
    std::sort(expected.begin(), expected.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(vxtest::ReadBytes(NativeTarget()), "new");
}

// Two writers of the same target: the second's save leaves the first one's
// temporary file alone, and the first then commits its own content.
TEST_F(SafeFile, ASaveKeepsTheTemporaryFileOfALiveWriter)
{
    vx::SafeFileWriter first;
    ASSERT_EQ(first.Open(Target()), S_OK);
    EXPECT_EQ(first.Write("first"), S_OK);
    vx::SafeFileWriter second;
    ASSERT_EQ(second.Open(Target()), S_OK);
    EXPECT_EQ(second.Write("second"), S_OK);
    EXPECT_EQ(second.Commit(), S_OK);
    // The target saved by the second writer and the temporary file of the first.
    EXPECT_EQ(Names().size(), 2u);

    EXPECT_EQ(first.Commit(), S_OK);
    // The writer that commits last wins, even though it was opened first.
    EXPECT_EQ(vxtest::ReadBytes(NativeTarget()), "first");
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"lib.vxcl"});
}

// A temporary file that another process is still writing is not litter.
TEST_F(SafeFile, ASaveKeepsTheTemporaryFileAnotherProcessHolds)
{
    const std::string held = temp_.File(".lib.vxcl.0123456789ab.tmp");
    vxtest::WriteBytes(held, "being written");
    // Two pipes keep the processes in step: through the first the child reports that it has the
    // lock, and the second keeps it waiting, lock held, until the save is over.
    int locked[2];
    int release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child first closes its own copy of the write end, or its read below would never see the
    // end of the pipe. It leaves through _exit so that it runs neither the remaining tests nor the
    // fixture's destructor, which belong to the parent.
    if (child == 0) {
        ::close(release[1]);
        const int fd = ::open(held.c_str(), O_WRONLY);
        // The lock is what marks the file as in use. A failure to open or lock is reported as 'n',
        // so the parent fails a check instead of waiting forever.
        char byte = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
        static_cast<void>(::write(locked[1], &byte, 1));
        // Blocks until the parent closes its write end; nothing is ever sent. The lock goes when
        // the process exits.
        static_cast<void>(::read(release[0], &byte, 1));
        ::_exit(0);
    }
    char byte = 0;
    // Waits for the report, so the save cannot start before the lock is held.
    ASSERT_EQ(::read(locked[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');

    vx::SafeFileWriter writer;
    // A failed check here does not end the test, so the child is still released and waited for
    // below.
    EXPECT_EQ(writer.Open(Target()), S_OK);
    EXPECT_EQ(writer.Write("new"), S_OK);
    EXPECT_EQ(writer.Commit(), S_OK);

    ::close(release[1]);
    int status = 0;
    // The parent has closed its write end by now, which ends the child's read; in the other order
    // both processes would wait for each other.
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    for (const int fd : {locked[0], locked[1], release[0]}) ::close(fd);
    EXPECT_EQ(vxtest::ReadBytes(held), "being written");
    EXPECT_EQ(vxtest::ReadBytes(NativeTarget()), "new");
}

TEST_F(SafeFile, WriteWithoutOpenFails)
{
    vx::SafeFileWriter writer;
    // Only failure is required here, not a particular code.
    EXPECT_TRUE(Failed(writer.Write("x")));
    EXPECT_TRUE(Failed(writer.Commit()));
}

} // namespace
