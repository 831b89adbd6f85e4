#include "platform/textfilewriter.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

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

// The encoding buffer is kept from write to write: a short write after a long
// one carries nothing of the long one, and a write past the file's own buffer
// keeps every byte in order.
TEST(TextFileWriter, WritesOfEveryLengthKeepTheirOwnBytes)
{
    const vxtest::ScopedTempFolder temp;
    vx::TextFileWriter file;
    ASSERT_EQ(file.Open(temp.WideFile("t.xml")), S_OK);
    std::wstring longText;
    std::string longBytes;
    for (int i = 0; i < 20000; ++i) {
        longText += L"abcdefghijk\n\u00E9lmnopqrstuvwxyz\U0001F600";
        longBytes += "abcdefghijk\r\n\xC3\xA9lmnopqrstuvwxyz\xF0\x9F\x98\x80";
    }
    EXPECT_EQ(file.Write(longText), S_OK);
    EXPECT_EQ(file.Write(L"z"), S_OK);
    EXPECT_EQ(file.Write(L""), S_OK);
    EXPECT_EQ(file.Write(L"\n"), S_OK);
    EXPECT_EQ(file.Commit(), S_OK);
    EXPECT_EQ(vxtest::ReadBytes(temp.File("t.xml")), "\xEF\xBB\xBF" + longBytes + "z\r\n");
}

// ASCII goes sixteen characters at a time, so each kind of character is put at
// every place of a block and across the end of one, amid plain ASCII.
TEST(TextFileWriter, EveryKindOfCharacterAtEveryPlaceOfABlock)
{
    struct Kind {
        wchar_t c;
        const char* bytes;
    };
    const Kind kinds[] = {{L'\n', "\r\n"}, {0xE9, "\xC3\xA9"}, {0x1F600, "\xF0\x9F\x98\x80"}, {0xDFFF, "\xEF\xBF\xBD"}};
    const vxtest::ScopedTempFolder temp;
    vx::TextFileWriter file;
    ASSERT_EQ(file.Open(temp.WideFile("t.xml")), S_OK);
    std::string expected = "\xEF\xBB\xBF";
    for (const Kind& kind : kinds) {
        for (std::size_t before = 0; before <= 34; ++before) {
            const std::wstring text = std::wstring(before, L'a') + kind.c + L"bc";
            EXPECT_EQ(file.Write(text), S_OK);
            expected += std::string(before, 'a') + kind.bytes + "bc";
        }
    }
    EXPECT_EQ(file.Commit(), S_OK);
    EXPECT_EQ(vxtest::ReadBytes(temp.File("t.xml")), expected);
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
