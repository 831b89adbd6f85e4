/*
 * Checks how errno values become Windows result codes and English texts. A table drives
 * HResultFromErrno with paths that need not exist, another test lets a real open() fail and hands
 * its errno to DescribeErrno, and the last two pin the wording of ErrnoText. The path is part of
 * the input because ENOENT alone cannot tell a missing file from a missing folder.
 */
#include "platform/errnohresult.h"
#include "support/scoped_locale.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

TEST(ErrnoHResult, MapsEachErrnoOntoTheWindowsCode)
{
    const vxtest::ScopedTempFolder temp;
    const std::wstring inExistingFolder = temp.WideFile("missing.vxcl");
    const std::wstring inMissingFolder = temp.WideFile("nofolder/missing.vxcl");
    struct Case {
        int error;
        std::wstring path;
        std::uint32_t expected;
    };
    // ENOENT gives Win32 code 2 when the folder exists or the path names none, and 3 when the
    // folder itself is missing. Codes without a row of their own kind, such as EIO and EMFILE, end
    // as E_FAIL, 0x80004005.
    const Case cases[] = {
        {ENOENT, inExistingFolder, 0x80070002u},
        {ENOENT, inMissingFolder, 0x80070003u},
        {ENOENT, L"bare.vxcl", 0x80070002u},
        {ENOENT, L"", 0x80070002u},
        {EACCES, inExistingFolder, 0x80070005u},
        {EPERM, inExistingFolder, 0x80070005u},
        {EROFS, inExistingFolder, 0x80070005u},
        {EISDIR, inExistingFolder, 0x80070005u},
        {ENOSPC, inExistingFolder, 0x80070070u},
        {ENAMETOOLONG, inExistingFolder, 0x800700CEu},
        {EIO, inExistingFolder, 0x80004005u},
        {EMFILE, inExistingFolder, 0x80004005u},
        {0, inExistingFolder, 0u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vx::HResultFromErrno(c.error, c.path), MakeHResult(c.expected)) << "errno " << c.error;
    }
}

TEST(ErrnoHResult, RealOpenInAMissingFolderIsPathNotFound)
{
    const vxtest::ScopedTempFolder temp;
    const std::string path = temp.File("nofolder/x.vxcl");
    ASSERT_EQ(::open(path.c_str(), O_RDONLY), -1);
    const vx::ErrnoFailure failure = vx::DescribeErrno(errno, temp.WideFile("nofolder/x.vxcl"));
    EXPECT_EQ(failure.hr, MakeHResult(0x80070003u));
    EXPECT_EQ(failure.text, L"No such file or directory");
}

TEST(ErrnoHResult, TextOfAnUnmappedErrorStaysEnglishInAnyLocale)
{
    EXPECT_EQ(vx::ErrnoText(EIO), L"Input/output error");
    // The same text is asked for before and after the switch, so a translation by the C library
    // would show as a difference.
    VX_REQUIRE_LOCALE(german, "de_DE.UTF-8");
    EXPECT_EQ(vx::ErrnoText(EIO), L"Input/output error");
    EXPECT_EQ(vx::ErrnoText(ENOSPC), L"No space left on device");
}

TEST(ErrnoHResult, UnknownErrnoValueHasAText)
{
    EXPECT_EQ(vx::ErrnoText(123456), L"Unknown error 123456");
}

} // namespace
