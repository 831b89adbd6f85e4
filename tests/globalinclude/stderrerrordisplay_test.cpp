/*
 * Checks the exact bytes StderrErrorDisplay writes, first to a temporary stream and then to the
 * process's stderr. Wide text goes in and UTF-8 comes out. A chain of elements becomes a headline
 * plus one indented line per element, plain text becomes one line, and an empty description gives
 * no output.
 */
#include "globalinclude/stderrerrordisplay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// What the display wrote to a temporary stream, as bytes.
std::string Written(const std::wstring& description)
{
    std::FILE* stream = std::tmpfile();
    EXPECT_NE(stream, nullptr);
    StderrErrorDisplay display(stream);
    display.Show(description, nullptr);
    // Going from writing to reading on one stream needs a reposition in between, and reading has
    // to start at the first byte.
    std::rewind(stream);
    std::string bytes;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) bytes += static_cast<char>(c);
    std::fclose(stream);
    return bytes;
}

TEST(StderrErrorDisplay, ChainGivesHeadlineThenEachElement)
{
    const std::wstring chain = L"<VXError Desc=\"Datei \u00fcberschrieben\" Src=\"A::B\" HR=\"E_FAIL\" />\r\n"
                               L"<VXError Desc=\"inner\" HR=\"0x80030002\" />";
    // The headline is the Desc of the first element, and the \r\n between elements becomes \n. The
    // literals are split after \xbc because the b and e that follow would otherwise count as hex
    // digits.
    EXPECT_EQ(Written(chain), "Datei \xc3\xbc" "berschrieben\n"
                              "  <VXError Desc=\"Datei \xc3\xbc" "berschrieben\" Src=\"A::B\" HR=\"E_FAIL\" />\n"
                              "  <VXError Desc=\"inner\" HR=\"0x80030002\" />\n");
}

TEST(StderrErrorDisplay, PlainTextIsOneLine)
{
    EXPECT_EQ(Written(L"The file could not be found."), "The file could not be found.\n");
}

TEST(StderrErrorDisplay, EmptyDescriptionWritesNothing)
{
    EXPECT_EQ(Written(L""), "");
}

TEST(StderrErrorDisplay, WritesToStderrByDefault)
{
    StderrErrorDisplay display;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    display.Show(L"unattended", nullptr);
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(err, "unattended\n");
    EXPECT_EQ(out, "");
}

} // namespace
