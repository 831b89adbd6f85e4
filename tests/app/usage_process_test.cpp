/*
 * Runs the program with help arguments and checks what its process hands back: exit status 0,
 * nothing on stderr and the usage text on stdout. Each request pairs its arguments with
 * environment variables to take away, so one test body covers starts with and without a window
 * platform.
 */
#include "programrun.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct UsageRequest {
    const char* name;
    std::vector<std::string> arguments;
    // Views, not copies: they stay valid because the table below fills them from string literals.
    std::vector<std::string_view> unset;
};

class ProgramUsage : public ::testing::TestWithParam<UsageRequest> {};

// With a window platform (the tests' offscreen one) and without any, the
// usage goes to stdout and nothing opens.
TEST_P(ProgramUsage, IsPrintedOnStdoutWithExitStatusZero)
{
    const ProgramRun run = RunProgram(GetParam().arguments, {}, GetParam().unset);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The compile form has to come first, word for word; the fragments checked below may stand
    // anywhere in the text.
    EXPECT_TRUE(run.out.starts_with("Usage: vxbxr /Compile <library> <class store file>\n")) << run.out;
    for (const char* line : {"vxbxr [<library or class store file>]", "vxbxr /Automation", "/RegServer",
                             "/UnregServer", "Exit status: 0 compiled"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ProgramUsage,
    ::testing::Values(UsageRequest{"LongWithAPlatform", {"--help"}, {}},
                      UsageRequest{"ShortWithAPlatform", {"-h"}, {}},
                      UsageRequest{"LongWithoutDisplay", {"--help"}, {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}},
                      UsageRequest{"ShortWithoutDisplay", {"-h"}, {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}},
                      UsageRequest{"AfterAFile", {"x.vxcl", "--help"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
