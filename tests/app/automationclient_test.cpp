#include "childenvironment.h"
#include "programrun.h"

#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string kSourceDir = std::string(VX_FIXTURES_DIR) + "/../..";

// The example client of the automation docs, run as its usage line says on a
// copy of the sample library, where no display, platform or runtime folder is
// set: a client reads the server's stderr, which it shares, for errors, and
// the run has none.
TEST(AutomationExampleClient, ARunLeavesStderrEmpty)
{
    const vxtest::ScopedTempFolder folder;
    std::filesystem::copy(kSourceDir + "/samples", folder.File("samples"), std::filesystem::copy_options::recursive);
    const std::vector<std::string> environment = vxtest::ChildEnvironment(
        {"QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"},
        {"XDG_CONFIG_HOME=" + folder.File("config"), "XDG_DATA_HOME=" + folder.File("data")});
    const ProgramRun run = RunCommand({VX_PYTHON3, kSourceDir + "/docs/examples/automation_client.py", VXBXR_PROGRAM,
                                       folder.File("samples/ProcessPlant.vxcl")},
                                      environment);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("Saved the description of"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Exit status: 0"), std::string::npos) << run.out;
}

} // namespace
