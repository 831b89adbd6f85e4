/*
 * Checks that the read-only state of a file is taken from its permission bits, and that making a
 * file writable changes just the owner's bits.
 */
#include "platform/readonly.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    // Drops the file type and keeps the permission, set-id and sticky bits.
    return info.st_mode & 07777;
}

// Runs as root in CI, where every file is writable through access(): only the
// mode bits can tell.
TEST(ReadOnly, DecidedByTheOwnerWriteBit)
{
    const vxtest::ScopedTempFolder temp;
    struct Case {
        mode_t mode;
        bool readOnly;
    };
    // Only the owner's write bit counts: 0466 is read-only although group and others may write,
    // and 0200 is not, although nobody may read it.
    const Case cases[] = {{0444, true}, {0400, true}, {0466, true}, {0644, false}, {0200, false}};
    for (const Case& c : cases) {
        const std::string path = temp.File("f.vxcl");
        vxtest::WriteBytes(path, "x");
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        EXPECT_EQ(vx::IsFileReadOnly(temp.WideFile("f.vxcl")), c.readOnly) << std::oct << c.mode;
        // The next round writes the same file again, which a user other than root could not do
        // while it is read-only.
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    }
    EXPECT_FALSE(vx::IsFileReadOnly(temp.WideFile("missing.vxcl")));
    EXPECT_FALSE(vx::IsFileReadOnly(L""));
}

TEST(ReadOnly, MakeWritableAddsOwnerReadAndWriteOnly)
{
    const vxtest::ScopedTempFolder temp;
    const std::string path = temp.File("f.vxcl");
    vxtest::WriteBytes(path, "x");
    // 0044 plus the owner's 0600 gives the 0644 expected below.
    ASSERT_EQ(::chmod(path.c_str(), 0044), 0);
    EXPECT_TRUE(vx::MakeFileWritable(temp.WideFile("f.vxcl")));
    EXPECT_EQ(ModeOf(path), 0644u);
    EXPECT_FALSE(vx::IsFileReadOnly(temp.WideFile("f.vxcl")));
    EXPECT_FALSE(vx::MakeFileWritable(temp.WideFile("missing.vxcl")));
}

} // namespace
