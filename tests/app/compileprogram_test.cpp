#include "programrun.h"

#include "childenvironment.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string BatchFixture(const std::string& name)
{
    return std::string(VX_FIXTURES_DIR) + "/batch/" + name;
}

ProgramRun RunAt(const fs::path& program, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), program.string());
    return RunCommand(arguments, vxtest::ChildEnvironment({}, {}));
}

// A folder of its own per test, holding a vxbxr of the build without the
// compile program beside it: the same file, linked where the file system
// allows it, as the program is large.
class CompileProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = temp_.Path();
        fs::create_directories(folder_ / "lone");
        lone_ = folder_ / "lone" / "vxbxr";
        std::error_code failed;
        fs::create_hard_link(VXBXR_PROGRAM, lone_, failed);
        if (failed) fs::copy_file(VXBXR_PROGRAM, lone_);
    }

    // Puts a script beside the lone vxbxr under the compile program's name,
    // which prints its arguments one a line and exits with status 7.
    void PlaceScriptedCompileProgram() const
    {
        const fs::path script = folder_ / "lone" / "vxbxr-compile";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\"\nexit 7\n";
        fs::permissions(script, fs::perms::owner_all);
    }

    vxtest::ScopedTempFolder temp_;
    fs::path folder_;
    fs::path lone_;
};

TEST_F(CompileProgram, VxbxrHandsACompileWithItsWholeCommandLineToTheProgramBesideIt)
{
    PlaceScriptedCompileProgram();
    const ProgramRun run = RunAt(lone_, {"-cOMPILE", "a b.vxcl", "out.vxcs"});
    EXPECT_EQ(run.exitCode, 7) << run.err;
    EXPECT_EQ(run.out, (folder_ / "lone" / "vxbxr-compile").string() + "\n-cOMPILE\na b.vxcl\nout.vxcs\n");
}

struct KeptRequest {
    std::vector<std::string> arguments;
    int exitCode;
};

// Only a compile goes over; the usage, even asked for with the compile switch,
// and a compile switch without its files are vxbxr's own answers.
TEST_F(CompileProgram, VxbxrKeepsEveryOtherRequest)
{
    PlaceScriptedCompileProgram();
    const std::vector<KeptRequest> requests{
        {{"--help"}, 0}, {{"/Compile", "a.vxcl", "--help"}, 0}, {{"/Compile", "a.vxcl"}, 1}};
    for (const KeptRequest& request : requests) {
        const ProgramRun run = RunAt(lone_, request.arguments);
        EXPECT_EQ(run.exitCode, request.exitCode) << request.arguments.back() << run.out << run.err;
        EXPECT_NE((run.out + run.err).find("Usage: vxbxr"), std::string::npos) << request.arguments.back();
    }
}

// The compile program runs nothing but the compile: a library to open, a
// registration or the automation server is a command line it cannot run.
TEST_F(CompileProgram, TheCompileProgramRefusesEveryOtherRequest)
{
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {BatchFixture("Pumps.vxcl")}, {"/RegServer"}, {"/Automation"}, {}}) {
        const ProgramRun run = RunAt(VXBXR_COMPILE_PROGRAM, arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.starts_with("vxbxr: Compile needs a library and a class store file\nUsage:")) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// Either program answers a compile switch with the wrong number of file names
// as a command line it cannot run, naming the argument too many; a compile is
// never tried, so the scripted compile program never runs.
TEST_F(CompileProgram, AWrongNumberOfFileNamesIsACommandLineNeitherProgramCanRun)
{
    PlaceScriptedCompileProgram();
    struct CountCase {
        std::vector<std::string> arguments;
        std::string firstLine;
    };
    const std::string needs = "vxbxr: Compile needs a library and a class store file\n";
    const std::vector<CountCase> cases{
        {{"/Compile"}, needs},
        {{"/Compile", "a.vxcl"}, needs},
        {{"/Compile", "a.vxcl", "b.vxcs", "c"},
         "vxbxr: Compile takes a library and a class store file only, not also \"c\"\n"},
        {{"/Compile", "a.vxcl", "b.vxcs", "c", "d"},
         "vxbxr: Compile takes a library and a class store file only, not also \"c\"\n"},
        {{"x.vxcl", "/Compile", "a.vxcl", "b.vxcs"},
         "vxbxr: Compile takes a library and a class store file only, not also \"x.vxcl\"\n"},
    };
    for (const fs::path& program : {lone_, fs::path(VXBXR_COMPILE_PROGRAM)}) {
        for (const CountCase& count : cases) {
            const ProgramRun run = RunAt(program, count.arguments);
            EXPECT_EQ(run.exitCode, 1) << program << " " << count.arguments.size() << run.out << run.err;
            EXPECT_TRUE(run.err.starts_with(count.firstLine + "Usage:")) << run.err;
            EXPECT_EQ(run.out, "");
        }
    }
}

struct RouteCase {
    const char* name;
    std::vector<std::string> arguments;  // "OUT" stands for the class store file
    int exitCode;
};

class CompileRoutes : public CompileProgram, public ::testing::WithParamInterface<RouteCase> {
protected:
    struct Outcome {
        ProgramRun run;
        std::string written;  // the class store file afterwards; empty when there is none
    };

    Outcome Compile(const fs::path& program) const
    {
        const fs::path out = folder_ / "out.vxcs";
        fs::remove(out);
        std::vector<std::string> arguments = GetParam().arguments;
        for (std::string& argument : arguments) {
            if (argument == "OUT") argument = out.string();
        }
        Outcome outcome{RunAt(program, arguments), vxtest::ReadBytes(out.string())};
        fs::remove(out);
        return outcome;
    }
};

// The compile program run by vxbxr, run directly, and the same compile in
// vxbxr's own process when it finds no compile program beside it: one exit
// status, one set of messages, one class store file.
TEST_P(CompileRoutes, GiveOneOutcome)
{
    const Outcome handed = Compile(VXBXR_PROGRAM);
    EXPECT_EQ(handed.run.exitCode, GetParam().exitCode) << handed.run.err;
    const std::vector<fs::path> others{VXBXR_COMPILE_PROGRAM, lone_};
    for (const fs::path& program : others) {
        const Outcome other = Compile(program);
        EXPECT_EQ(other.run.exitCode, handed.run.exitCode) << program;
        EXPECT_EQ(other.run.err, handed.run.err) << program;
        EXPECT_EQ(other.run.out, handed.run.out) << program;
        EXPECT_EQ(other.written, handed.written) << program;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompileRoutes,
    ::testing::Values(RouteCase{"Compiled", {"/Compile", BatchFixture("Pumps.vxcl"), "OUT"}, 0},
                      RouteCase{"UsageError", {"/Compile", BatchFixture("Pumps.vxcl")}, 1},
                      RouteCase{"NotOpened", {"/Compile", BatchFixture("MissingInclude.vxcl"), "OUT"}, 2},
                      RouteCase{"CheckErrors", {"/Compile", BatchFixture("CheckErrors.vxcl"), "OUT"}, 3},
                      RouteCase{"NotWritten", {"/Compile", BatchFixture("InfiniteOffset.vxcl"), "OUT"}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
