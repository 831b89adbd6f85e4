/*
 * Checks how command line arguments become a start mode and up to three file names. Each table row
 * is parsed into a fresh object, the mode is decided from that object, and then the library, class
 * store and file to open are compared. A separate test looks at the shell command that the parse
 * leaves behind for opening, automation and an empty line.
 */
#include "app/headless/mycommandlineinfo.h"
#include "app/headless/startmode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Command = CCommandLineInfo::ShellCommand;

// One row: the arguments without the program's name, and what they must give. An empty text means
// that the name was not set.
struct CommandLineCase {
    std::vector<std::wstring> arguments;
    StartMode mode;
    std::wstring library;
    std::wstring classStore;
    // This can be filled in modes that open nothing: "x.vxcl --HELP" gives the usage, yet the name
    // is still kept.
    std::wstring fileToOpen;
};

class CommandLineTable : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTable, GivesModeAndFiles)
{
    const CommandLineCase& c = GetParam();
    CMyCommandLineInfo info;
    info.Parse(c.arguments);
    // The decision reads only what the parse stored, so it has to come after it.
    EXPECT_EQ(DecideStartMode(info), c.mode);
    EXPECT_EQ(info.GetLibraryFile(), c.library);
    EXPECT_EQ(info.GetClassStoreFile(), c.classStore);
    EXPECT_EQ(info.GetFileName(), c.fileToOpen);
}

// After the compile switch the next two plain arguments fill the library and then the class store;
// any other plain argument goes to the file to open. So "a.vxcl /Compile o.vxcs" puts a.vxcl in
// the file to open and o.vxcs in the library, leaves the class store empty and ends as a usage
// error. With "extra /Compile a o" both compile names are filled, but the file to open is filled
// too, which is also a usage error. Switches match in any letter case.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTable,
    ::testing::Values(
        CommandLineCase{{L"/Compile", L"a.vxcl", L"o.vxcs"}, StartMode::BatchCompile, L"a.vxcl", L"o.vxcs", L""},
        CommandLineCase{{L"-COMPILE", L"a", L"o"}, StartMode::BatchCompile, L"a", L"o", L""},
        CommandLineCase{{L"/cOmPiLe", L"/home/u/a.vxcl", L"/tmp/o.vxcs"}, StartMode::BatchCompile,
                        L"/home/u/a.vxcl", L"/tmp/o.vxcs", L""},
        // Without its leading slash or dash the word is the file to open.
        CommandLineCase{{L"Compile", L"a", L"o"}, StartMode::OpenFile, L"", L"", L"Compile"},
        // An absolute path is a file, not an unknown switch.
        CommandLineCase{{L"/home/u/x.vxcl"}, StartMode::OpenFile, L"", L"", L"/home/u/x.vxcl"},
        CommandLineCase{{L"-notaswitch"}, StartMode::OpenFile, L"", L"", L"-notaswitch"},
        // A third plain argument, before or after, is a wrong count: the compile cannot run.
        CommandLineCase{{L"/Compile", L"a", L"o", L"extra"}, StartMode::BatchUsageError, L"a", L"o", L"extra"},
        CommandLineCase{{L"extra", L"/Compile", L"a", L"o"}, StartMode::BatchUsageError, L"a", L"o", L"extra"},
        CommandLineCase{{L"/Compile", L"a.vxcl"}, StartMode::BatchUsageError, L"a.vxcl", L"", L""},
        CommandLineCase{{L"/Compile"}, StartMode::BatchUsageError, L"", L"", L""},
        // The switch must come before the two file names.
        CommandLineCase{{L"a.vxcl", L"o.vxcs", L"/Compile"}, StartMode::BatchUsageError, L"", L"", L"a.vxcl"},
        CommandLineCase{{L"a.vxcl", L"/Compile", L"o.vxcs"}, StartMode::BatchUsageError, L"o.vxcs", L"",
                        L"a.vxcl"},
        CommandLineCase{{L"/Automation"}, StartMode::AutomationServer, L"", L"", L""},
        CommandLineCase{{L"-embedding"}, StartMode::AutomationServer, L"", L"", L""},
        CommandLineCase{{L"/RegServer"}, StartMode::Register, L"", L"", L""},
        CommandLineCase{{L"-unregserver"}, StartMode::Unregister, L"", L"", L""},
        CommandLineCase{{L"/Register"}, StartMode::Register, L"", L"", L""},
        CommandLineCase{{L"/Unregister"}, StartMode::Unregister, L"", L"", L""},
        // Registration ends start-up before the compile runs.
        CommandLineCase{{L"/RegServer", L"/Compile", L"a", L"o"}, StartMode::Register, L"a", L"o", L""},
        CommandLineCase{{}, StartMode::EmptyWindow, L"", L"", L""},
        CommandLineCase{{L"-"}, StartMode::OpenFile, L"", L"", L"-"},
        // A request for the usage comes before everything and opens nothing.
        CommandLineCase{{L"--help"}, StartMode::Usage, L"", L"", L""},
        CommandLineCase{{L"-h"}, StartMode::Usage, L"", L"", L""},
        CommandLineCase{{L"/H"}, StartMode::Usage, L"", L"", L""},
        CommandLineCase{{L"-?"}, StartMode::Usage, L"", L"", L""},
        CommandLineCase{{L"x.vxcl", L"--HELP"}, StartMode::Usage, L"", L"", L"x.vxcl"},
        CommandLineCase{{L"/RegServer", L"-h"}, StartMode::Usage, L"", L"", L""},
        CommandLineCase{{L"/Compile", L"--help"}, StartMode::Usage, L"", L"", L""},
        CommandLineCase{{L"--helpme"}, StartMode::OpenFile, L"", L"", L"--helpme"},
        CommandLineCase{{L"help"}, StartMode::OpenFile, L"", L"", L"help"}));

TEST(CommandLine, OpenAndAutomationSetTheShellCommand)
{
    CMyCommandLineInfo open;
    // The first plain name wins; the second does not replace it.
    open.Parse(std::vector<std::wstring>{L"x.vxcl", L"y.vxcl"});
    EXPECT_EQ(open.GetShellCommand(), Command::FileOpen);
    EXPECT_EQ(open.GetFileName(), L"x.vxcl");

    CMyCommandLineInfo automation;
    automation.Parse(std::vector<std::wstring>{L"-Automation"});
    EXPECT_TRUE(automation.IsRunAutomated());
    // Automation asks for no document at all, whereas an empty command line, below, asks for a new
    // one.
    EXPECT_EQ(automation.GetShellCommand(), Command::FileNothing);

    CMyCommandLineInfo nothing;
    nothing.Parse(std::vector<std::wstring>{});
    EXPECT_EQ(nothing.GetShellCommand(), Command::FileNew);
}

} // namespace
