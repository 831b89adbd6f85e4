#include "platform/textfilewriter.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(TextFileWriter, Utf8WithByteOrderMarkAndCrLf)
{
    const vxtest::ScopedTempFolder temp;
    vx::TextFileWriter file;
    ASSERT_EQ(file.Open(temp.WideFile("t.xml")), S_OK);
    EXPECT_EQ(file.Write(L"a\n\u00E9\U0001F600"), S_OK);
    EXPECT_EQ(file.Write(std::wstring(1, static_cast<wchar_t>(0xD800)) + L"\r\n"), S_OK);
    EXPECT_EQ(file.Write(L"end"), S_OK);
    EXPECT_EQ(file.Commit(), S_OK);
    EXPECT_EQ(vxtest::ReadBytes(temp.File("t.xml")),
              "\xEF\xBB\xBF"
              "a\r\n\xC3\xA9\xF0\x9F\x98\x80"
              "\xEF\xBF\xBD\r\r\nend");
}

TEST(TextFileWriter, EmptyFileHoldsOnlyTheByteOrderMark)
{
    const vxtest::ScopedTempFolder temp;
    vx::TextFileWriter file;
    ASSERT_EQ(file.Open(temp.WideFile("t.xml")), S_OK);
    EXPECT_EQ(file.Commit(), S_OK);
    EXPECT_EQ(vxtest::ReadBytes(temp.File("t.xml")), "\xEF\xBB\xBF");
}

TEST(TextFileWriter, FailureOfTheByteOrderMarkFailsTheFile)
{
    const vxtest::ScopedTempFolder temp;
    vxtest::WriteBytes(temp.File("t.xml"), "old");
    vx::TextFileWriter file;
    const vx::ScopedWriteFailure full(ENOSPC, 2);
    ASSERT_EQ(file.Open(temp.WideFile("t.xml")), S_OK);  // the mark is still buffered
    EXPECT_EQ(file.Write(L"x"), S_OK);
    EXPECT_EQ(file.Commit(), MakeHResult(0x80070070u));
    EXPECT_EQ(vxtest::ReadBytes(temp.File("t.xml")), "old");
}

} // namespace
