/*
 * Checks which desktop database tools are run, on which folder, and whether a failure is written
 * to the given message file. Each case puts shell scripts in place of the tools on a private PATH
 * and compares the arguments they recorded.
 */
#include "app/registration/desktopdatabases.h"
#include "platform/utf8.h"
#include "registrationtestsupport.h"
#include "support/filecloser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vxtest::ReadWholeFile;
using vxtest::WriteWholeFile;

using vxtest::FileCloser;

struct ToolCase {
    const char* name;
    int mimeToolExit;     // -1: not installed
    int desktopToolExit;  // -1: not installed
    bool withApplicationsFolder;
    bool mimeToolRuns;
    bool desktopToolRuns;
    bool failureTold;
};

class DesktopDatabases : public vxtest::TemporaryFolderTest, public ::testing::WithParamInterface<ToolCase> {
protected:
    // A stand-in for the tool that records its arguments, writes to stdout and
    // ends with the given status.
    void InstallTool(const std::string& name, int exitCode)
    {
        // No file is written for a tool that is not installed, so the PATH lookup finds nothing.
        if (exitCode < 0) return;
        const fs::path tool = folder_ / "bin" / name;
        // The script appends one argument per line to a file beside itself, so a second run would
        // show up as extra lines. It gets by with shell built-ins, as PATH holds nothing but this
        // folder.
        WriteWholeFile(tool, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.args\"\necho noise-on-stdout\nexit " +
                                 std::to_string(exitCode) + "\n");
        fs::permissions(tool, fs::perms::owner_all);
    }
    std::string Arguments(const std::string& name) { return ReadWholeFile(folder_ / "bin" / (name + ".args")); }
};

TEST_P(DesktopDatabases, RunInstalledToolsOnTheirFolderWithoutTouchingStdout)
{
    const ToolCase c = GetParam();
    InstallTool("update-mime-database", c.mimeToolExit);
    InstallTool("update-desktop-database", c.desktopToolExit);
    // With neither tool installed the folder may not exist yet; if it does, this call changes
    // nothing.
    fs::create_directories(folder_ / "bin");
    const fs::path home = folder_ / "data";
    fs::create_directories(home / "mime");
    if (c.withApplicationsFolder) fs::create_directories(home / "applications");
    vxtest::ScopedEnv path("PATH", (folder_ / "bin").c_str());
    std::unique_ptr<std::FILE, FileCloser> messages(std::tmpfile());
    ASSERT_NE(messages, nullptr);

    ::testing::internal::CaptureStdout();
    RefreshDesktopDatabases(vx::Utf8ToWide(home.string()), messages.get());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    EXPECT_EQ(Arguments("update-mime-database"), c.mimeToolRuns ? (home / "mime").string() + "\n" : "");
    EXPECT_EQ(Arguments("update-desktop-database"), c.desktopToolRuns ? (home / "applications").string() + "\n" : "");
    // Reading starts at the front again, so a single byte proves that something was told.
    std::rewind(messages.get());
    const bool told = std::fgetc(messages.get()) != EOF;
    EXPECT_EQ(told, c.failureTold);
}

// A missing tool is no failure, while exit status 3 is told and does not keep the second tool from
// running.
INSTANTIATE_TEST_SUITE_P(
    Table, DesktopDatabases,
    ::testing::Values(ToolCase{"BothInstalled", 0, 0, true, true, true, false},
                      ToolCase{"NoneInstalled", -1, -1, true, false, false, false},
                      ToolCase{"OnlyTheMimeTool", 0, -1, true, true, false, false},
                      ToolCase{"MimeToolFailsTheOtherStillRuns", 3, 0, true, true, true, true},
                      ToolCase{"NoApplicationsFolder", 0, 0, false, true, false, false}),
    [](const ::testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });

} // namespace
