#include "programrun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Takes QT_QPA_PLATFORM away for its lifetime, so that the program started
// meanwhile has neither a display nor a platform named.
class NoPlatformNamed {
public:
    NoPlatformNamed()
    {
        if (const char* value = std::getenv("QT_QPA_PLATFORM")) saved_ = value;
        ::unsetenv("QT_QPA_PLATFORM");
    }
    ~NoPlatformNamed()
    {
        if (saved_) ::setenv("QT_QPA_PLATFORM", saved_->c_str(), 1);
    }
    NoPlatformNamed(const NoPlatformNamed&) = delete;
    NoPlatformNamed& operator=(const NoPlatformNamed&) = delete;

private:
    std::optional<std::string> saved_;
};

TEST(WindowedStartup, WithoutADisplayTheEditorSaysSoAndExitsWithTheUsageStatus)
{
    const NoPlatformNamed noPlatform;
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
