#include "programrun.h"
#include "support/scoped_env.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

// Start-up ends when the named library does not open: the window never shows
// and the shut-down still stores the preferences. Offscreen nobody could
// answer a message box, so the messages go to stderr.
TEST(WindowedStartup, ALibraryThatDoesNotOpenEndsTheProgramWithTheOpenFailedStatus)
{
    vxtest::ScopedTempFolder folder;
    const std::string missing = folder.File("nope.vxcl");

    const ProgramRun run =
        RunProgram({missing}, {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + folder.File("config")});

    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("Unable to open document " + missing + "\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(std::filesystem::exists(folder.File("config/Brenmark/ProductSettings.xml")));
}

} // namespace
