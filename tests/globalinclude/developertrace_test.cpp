/*
 * Checks the wording of developer trace lines and the conditions under which they are written. The
 * tests drive the one shared DeveloperTrace object and read its output through a TraceCapture,
 * which collects the pieces as long as it is in scope. Write filters by level and puts a tag in
 * front, whereas WriteAt starts with a file and line and has no level.
 */
#include "globalinclude/developertrace.h"
#include "tracecapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DeveloperTraceTest, InstanceIsOneObjectWithNoSink)
{
    EXPECT_EQ(&DeveloperTrace::Instance(), &DeveloperTrace::Instance());
    EXPECT_EQ(DeveloperTrace::Instance().Sink(), nullptr);
    // The level tests below rely on this value: level 1 is dropped and level 2 is written.
    EXPECT_EQ(DeveloperTrace::Instance().Threshold(), 1);
}

TEST(DeveloperTraceTest, MarkedLinesByMarker)
{
    struct Case {
        wchar_t marker;
        const wchar_t* text;
        const wchar_t* expected;
    };
    // A text with the marker a gets a line break only if it does not already end in one. An
    // unknown marker still leaves the tag, without text or line break, as the last case shows.
    const Case cases[] = {
        {L'>', L"VXXMLFileWriter::Open", L"&VXKD& >>>> Enter VXXMLFileWriter::Open()\n"},
        {L'<', L"VXXMLFileWriter::Open", L"&VXKD& <<<< Leave VXXMLFileWriter::Open()\n"},
        {L'.', L"note", L"&VXKD& ....      note\n"},
        {L'!', L"<VXError HR=\"E_FAIL\" />", L"&VXKD& !!!! <VXError HR=\"E_FAIL\" />\n"},
        {L'a', L"message", L"&VXKD& .... ATL: message\n"},
        {L'a', L"ends in a break\n", L"&VXKD& .... ATL: ends in a break\n"},
        {L'?', L"ignored", L"&VXKD&"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, since the whole collected text is compared.
        vxtest::TraceCapture capture;
        DeveloperTrace::Instance().Write(3, c.marker, c.text);
        EXPECT_EQ(capture.Text(), c.expected) << static_cast<char>(c.marker);
    }
}

TEST(DeveloperTraceTest, EachPieceArrivesApart)
{
    vxtest::TraceCapture capture;
    DeveloperTrace::Instance().Write(2, L'>', L"T::M");
    // One line reaches the sink in four pieces, so a sink must not take each call for a complete
    // line.
    const std::vector<std::wstring> expected = {L"&VXKD&", L" >>>> Enter ", L"T::M", L"()\n"};
    EXPECT_EQ(capture.pieces, expected);
}

TEST(DeveloperTraceTest, OnlyLevelsAboveTheThresholdAreWritten)
{
    vxtest::TraceCapture capture;
    DeveloperTrace::Instance().Write(0, L'.', L"zero");
    DeveloperTrace::Instance().Write(1, L'.', L"one");
    EXPECT_TRUE(capture.pieces.empty());
    DeveloperTrace::Instance().Write(2, L'.', L"two");
    EXPECT_EQ(capture.Text(), L"&VXKD& ....      two\n");
}

TEST(DeveloperTraceTest, WriteAtHasNoTagAndNoThreshold)
{
    vxtest::TraceCapture capture;
    DeveloperTrace::Instance().WriteAt("/src/globalinclude/x.cpp", 42, L"~~~~ Caught VXComException ~~~~");
    EXPECT_EQ(capture.Text(), L"/src/globalinclude/x.cpp(42) : ~~~~ Caught VXComException ~~~~\n");
}

TEST(DeveloperTraceTest, WriteAtWithoutPathWritesNothingAndNullTextIsEmpty)
{
    vxtest::TraceCapture capture;
    // A null path drops the whole line, while a null text only leaves its place empty and the line
    // is still ended.
    DeveloperTrace::Instance().WriteAt(nullptr, 1, L"lost");
    EXPECT_TRUE(capture.pieces.empty());
    DeveloperTrace::Instance().WriteAt("f.cpp", 7, nullptr);
    EXPECT_EQ(capture.Text(), L"f.cpp(7) : \n");
}

TEST(DeveloperTraceTest, WithoutASinkNothingHappens)
{
    std::vector<std::wstring> seen;
    {
        vxtest::TraceCapture capture;
        DeveloperTrace::Instance().Write(3, L'!', L"inside");
        // Copied while the capture is alive, because its pieces go away with it at the end of the
        // block.
        seen = capture.pieces;
    }
    EXPECT_EQ(DeveloperTrace::Instance().Sink(), nullptr);
    DeveloperTrace::Instance().Write(3, L'!', L"outside");
    DeveloperTrace::Instance().WriteAt("f.cpp", 1, L"outside");
    EXPECT_EQ(seen.size(), 4u);
}

} // namespace
