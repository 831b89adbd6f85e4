#include "programrun.h"
#include "support/scoped_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {


TEST(WindowedStartup, WithoutADisplayTheEditorSaysSoAndExitsWithTheUsageStatus)
{
    const vxtest::ScopedEnv noPlatform("QT_QPA_PLATFORM", nullptr);
    const std::vector<std::vector<std::string>> commandLines = {{}, {"Plant.vxcl"}, {"Compile", "a.vxcl", "o.vxcs"}};
    for (const std::vector<std::string>& arguments : commandLines) {
        const ProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments.size();
        EXPECT_EQ(run.err, "vxbxr: there is no display to show the window on; run \"vxbxr /Compile <library> "
                           "<class store file>\" for a compile without one\n");
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
