/*
 * Starts the program itself with its registration switches and looks at it from outside: exit
 * status, the two output streams and the files under XDG_DATA_HOME. Run directs that variable to
 * the test's temporary folder, so the data folder of the user who runs the tests is not the
 * target. The last test repeats the registration with different debug settings to see where the
 * log lines go.
 */
#include "programrun.h"
#include "registrationtestsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vxtest::ReadWholeFile;

using vxtest::kOwnFiles;

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class RegistrationRun : public vxtest::TemporaryFolderTest {
protected:
    // Takes the environment by value, so the data folder can be appended to the variables of a
    // case without changing the caller's list.
    ProgramRun Run(const std::string& command, std::vector<std::string> environment = {})
    {
        environment.push_back("XDG_DATA_HOME=" + (folder_ / "data").string());
        return RunProgram({command}, environment);
    }
};

TEST_F(RegistrationRun, RegisterThenUnregisterTwiceEachExitZeroWithNothingOnStdout)
{
    const ProgramRun registered = Run("/RegServer");
    EXPECT_EQ(registered.exitCode, 0) << registered.err;
    EXPECT_EQ(registered.out, "");
    for (const std::string& file : kOwnFiles) EXPECT_TRUE(fs::is_regular_file(folder_ / "data" / file)) << file;

    // The registered path is expected with symbolic links resolved, which is why the build's path
    // goes through canonical first.
    const std::string program = fs::canonical(VXBXR_PROGRAM).string();
    const vxtest::IniGroups groups = vxtest::ParseIni(ReadWholeFile(folder_ / "data/vxbxr/automation.ini"));
    EXPECT_EQ(groups.at("VXBXR.Application").at("Server"), "\"" + program + "\" /Automation");
    const vxtest::IniGroups desktop = vxtest::ParseIni(ReadWholeFile(folder_ / "data/applications/vxbxr.desktop"));
    EXPECT_EQ(desktop.at("Desktop Entry").at("Exec"), "\"" + program + "\" %f");
    // The entry gives the icon's name without an extension: "vxbxr" plus ".svg" must equal the
    // file name of the last own file.
    EXPECT_EQ(desktop.at("Desktop Entry").at("Icon") + ".svg", fs::path(kOwnFiles.back()).filename().string())
        << "the entry names the icon registered beside it";

    // Belongs to another program and has to survive both removals.
    vxtest::WriteWholeFile(folder_ / "data/applications/other.desktop", "[Desktop Entry]\n");
    // The second round starts with the files already gone and must still exit with zero. The
    // switch is given with a dash here and with a slash above, so both forms are exercised.
    for (int round = 0; round < 2; ++round) {
        const ProgramRun unregistered = Run("-UnregServer");
        EXPECT_EQ(unregistered.exitCode, 0) << unregistered.err;
        EXPECT_EQ(unregistered.out, "");
    }
    for (const std::string& file : kOwnFiles) EXPECT_FALSE(fs::exists(folder_ / "data" / file)) << file;
    EXPECT_TRUE(fs::exists(folder_ / "data/applications/other.desktop"));
}

TEST_F(RegistrationRun, ADataHomeThatIsAPlainFileFailsWithAMessageNamingIt)
{
    vxtest::WriteWholeFile(folder_ / "data", "not a folder\n");
    const ProgramRun run = Run("/RegServer");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.exitCode, -1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Contains(run.err, (folder_ / "data").string())) << run.err;
    // The plain file must come through the failed attempt unchanged.
    EXPECT_EQ(ReadWholeFile(folder_ / "data"), "not a folder\n");
}

TEST_F(RegistrationRun, WithoutAnAbsoluteDataOrHomeFolderNothingIsWrittenAndTheStatusTellsIt)
{
    const fs::path before = fs::current_path();
    // A relative data folder would resolve against the current one. Moving into folder_ makes a
    // mistaken write land where the last check finds it.
    fs::current_path(folder_);
    // Calls RunProgram directly, because Run would add an absolute XDG_DATA_HOME and defeat the
    // case.
    const ProgramRun run = RunProgram({"/RegServer"}, {"XDG_DATA_HOME=data", "HOME=home"});
    // Restored before the checks, since TearDown deletes folder_ and later tests share the
    // process's current folder.
    fs::current_path(before);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Contains(run.err, "no data folder")) << run.err;
    EXPECT_TRUE(fs::is_empty(folder_));
}

struct DebugCase {
    const char* debugSetting;  // null: not set
    bool logLinesOnStderr;
};

class RegistrationLogRouting : public RegistrationRun, public ::testing::WithParamInterface<DebugCase> {};

TEST_P(RegistrationLogRouting, LogLinesReachStderrOnlyWhenDebugIsOnAndNeverStdout)
{
    const DebugCase c = GetParam();
    std::vector<std::string> environment;
    // A null setting adds no variable at all, which is a different case from the value "0".
    if (c.debugSetting != nullptr) environment.push_back(std::string("VXBXR_DEBUG=") + c.debugSetting);

    const ProgramRun run = Run("/RegServer", environment);

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    for (const std::string& file : kOwnFiles) {
        const std::string line = "Registered " + (folder_ / "data" / file).string() + "\n";
        // Compares the finding with the flag, so with debugging off the presence of a line is a
        // failure too.
        EXPECT_EQ(Contains(run.err, line), c.logLinesOnStderr) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RegistrationLogRouting,
                         ::testing::Values(DebugCase{"1", true}, DebugCase{"0", false}, DebugCase{nullptr, false}));

} // namespace
