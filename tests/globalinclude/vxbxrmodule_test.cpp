/*
 * Checks how log messages travel from the module to its two sinks, and how the module counts its
 * locks. A message is formatted once and goes to the debug sink whatever its severity, while the
 * log pane gets it only above a threshold. The module is a single shared instance, so tests that
 * change its sinks or threshold have to leave them as they were.
 */
#include "globalinclude/vxbxrmodule.h"

#include "globalinclude/capturingsinks.h"
#include "globalinclude/stderrdebugsink.h"
#include "platform/utf8.h"
#include "support/scoped_env.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using vxtest::ScopedModuleCapture;

// Threshold and severity go in; whether the pane is reached, and with which colour and front flag,
// is expected back. The last two fields have no meaning when the pane is not reached.
struct SeverityCase {
    std::int32_t threshold;
    std::int32_t severity;
    bool reachesPane;
    Rgb colour;
    bool bringToFront;
};

class LogSeverityTest : public ::testing::TestWithParam<SeverityCase> {};

TEST_P(LogSeverityTest, PaneGetsColourAndFrontFlagAboveThreshold)
{
    const SeverityCase c = GetParam();
    ScopedModuleCapture capture(static_cast<LogSeverity>(c.threshold));

    CVXBXRModule::Instance().LogMessage(static_cast<LogSeverity>(c.severity), L"Line %d\n", c.severity);

    const std::wstring expected = vx::Format(L"Line %d\n", c.severity);
    // The debug sink gets the line in every case, also when the threshold keeps it from the pane.
    ASSERT_EQ(capture.debug.lines.size(), 1u);
    EXPECT_EQ(capture.debug.lines[0], expected);
    if (!c.reachesPane) {
        EXPECT_TRUE(capture.pane.lines.empty());
        return;
    }
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines[0].text, expected);
    EXPECT_EQ(capture.pane.lines[0].colour, c.colour);
    EXPECT_EQ(capture.pane.lines[0].bringToFront, c.bringToFront);
}

// The severity has to be greater than the threshold, not equal to it: with threshold 3 a message
// of 3 is held back and one of 4 passes. Only 3 is red and brings the pane to the front. 0 and 1
// are grey, 2 and 7 black.
INSTANTIATE_TEST_SUITE_P(Table, LogSeverityTest,
                         ::testing::Values(SeverityCase{1, -1, false, {}, false},
                                           SeverityCase{1, 0, false, {}, false},
                                           SeverityCase{1, 1, false, {}, false},
                                           SeverityCase{1, 2, true, kRgbBlack, false},
                                           SeverityCase{1, 3, true, kRgbRed, true},
                                           SeverityCase{1, 7, true, kRgbBlack, false},
                                           SeverityCase{0, 1, true, kRgbGrey, false},
                                           SeverityCase{-1, 0, true, kRgbGrey, false},
                                           SeverityCase{3, 2, false, {}, false},
                                           SeverityCase{3, 3, false, {}, false},
                                           SeverityCase{3, 4, true, kRgbBlack, false}));

TEST(LogMessage, DefaultThresholdIsOne)
{
    // Read without setting it first, so this also depends on earlier tests having put the
    // threshold back.
    EXPECT_EQ(static_cast<std::int32_t>(CVXBXRModule::Instance().GetLogThreshold()), 1);
}

TEST(LogMessage, WithoutSinksNothingHappens)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    // Each setter returns the sink it replaces. The old ones are kept for the end of the test,
    // where the null results also show that no sink had been in place meanwhile.
    ILogPaneSink* pane = module.SetLogPaneSink(nullptr);
    IDebugSink* debug = module.SetDebugSink(nullptr);
    module.LogMessage(LogSeverity::Warning, L"no one listens %ls\n", L"here");
    EXPECT_EQ(module.SetLogPaneSink(pane), nullptr);
    EXPECT_EQ(module.SetDebugSink(debug), nullptr);
}

std::wstring LongAwkwardText()
{
    // The characters take one to four bytes in UTF-8, and the percent sign would upset any step
    // that used the text as a format.
    const std::wstring piece = L"a\u00e9\u20ac\U0001F600\u4e2dz%";
    std::wstring text;
    while (text.size() < 5000) text += piece;
    text.resize(5000);
    return text;
}

TEST(LogMessage, LongMessageArrivesWholeInBothSinks)
{
    ScopedModuleCapture capture(LogSeverity::Detail);
    const std::wstring argument = LongAwkwardText();

    CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, L"[%ls]\n", argument);

    // Joined by hand and not formatted, so the expectation does not rest on the formatter under
    // test.
    const std::wstring expected = L"[" + argument + L"]\n";
    ASSERT_EQ(capture.debug.lines.size(), 1u);
    EXPECT_EQ(capture.debug.lines[0], expected);
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines[0].text, expected);
}

TEST(LogMessage, TextIsPassedOnUnformattedByLogText)
{
    ScopedModuleCapture capture(LogSeverity::Detail);
    // As a format string this would contain a conversion, a percent sign followed by a blank and
    // d, so LogText has to bypass formatting.
    CVXBXRModule::Instance().LogText(LogSeverity::Progress, L"100% done");
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines[0].text, L"100% done");
}

// Below every severity's threshold, the debug output still reaches no pane.
TEST(LogMessage, DebugOutputGoesToTheDebugSinkAlone)
{
    ScopedModuleCapture capture(static_cast<LogSeverity>(-1));
    CVXBXRModule::Instance().WriteDebugOutput(L"a notice\n");
    EXPECT_EQ(capture.debug.lines, std::vector<std::wstring>{L"a notice\n"});
    EXPECT_TRUE(capture.pane.lines.empty());
}

TEST(StderrDebugSink, WritesUtf8BytesToStderrOnly)
{
    const std::wstring text = LongAwkwardText() + L"\n";
    // Used directly and not installed in the module, so stderr receives just the text of this
    // call.
    StderrDebugSink sink;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    sink.Write(text);
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, vx::WideToUtf8(text));
}

using vxtest::ScopedEnv;

TEST(StderrDebugSink, EnabledOnlyByVxbxrDebugOne)
{
    {
        ScopedEnv env("VXBXR_DEBUG", "1");
        EXPECT_NE(StderrDebugSink::FromEnvironment(), nullptr);
    }
    {
        // Being set is not enough: the value 0 leaves the sink off just as a null value does.
        ScopedEnv env("VXBXR_DEBUG", "0");
        EXPECT_EQ(StderrDebugSink::FromEnvironment(), nullptr);
    }
    {
        ScopedEnv env("VXBXR_DEBUG", nullptr);
        EXPECT_EQ(StderrDebugSink::FromEnvironment(), nullptr);
    }
}

TEST(ModuleLock, CountsAndNeverGoesBelowZero)
{
    ModuleLock lock;
    EXPECT_EQ(lock.Lock(), 1);
    EXPECT_EQ(lock.Lock(), 2);
    EXPECT_EQ(lock.Unlock(), 1);
    EXPECT_EQ(lock.Unlock(), 0);
    // One Unlock more than there were Locks returns 0 again, so a surplus call cannot cancel a
    // later Lock.
    EXPECT_EQ(lock.Unlock(), 0);
    EXPECT_EQ(lock.GetCount(), 0);
}

TEST(ModuleLock, ModuleForwardsToItsLock)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    // The count belongs to the shared module and may not start at zero, so the test compares with
    // the value found here and brings it back.
    const std::int32_t before = module.GetLockCount();
    EXPECT_EQ(module.Lock(), before + 1);
    EXPECT_EQ(module.Unlock(), before);
}

} // namespace
