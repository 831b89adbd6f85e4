/*
 * Runs the program with /Compile command lines and judges it by what a calling script can see: the
 * exit code, stderr, stdout and the class store file. The tests pin one exit code for each
 * outcome: 0 for a compile, 1 for wrong usage, 2 for a library that does not open, 3 for check
 * errors and 4 for a class store that cannot be written. Tests that name an output work in a
 * folder that the fixture makes fresh and removes again; the usage cases need none. Where an old
 * output file exists before a failure, its text must survive.
 */
#include "programrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The tests use these both ways, expecting the message of the stage that failed and denying those
// of other stages. They end without punctuation because the tests append the library path or a
// newline to them.
const std::string kOpenFailed = "Unable to open document";
const std::string kCheckFailed = "Errors were encountered compiling the class store";
const std::string kCompileFailed = "Failed to compile the class store";

std::string Fixture(const std::string& name)
{
    return std::string(VX_FIXTURES_DIR) + "/batch/" + name;
}

// Reads in binary so that the byte order mark and the line ends arrive as they were written. A
// file that does not open gives an empty string, so a comparison with expected text fails instead
// of throwing.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text)
{
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the program starts.
    std::ofstream(path, std::ios::binary) << text;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class BatchCompile : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();
        // The name of a parameterized test holds a slash, as in
        // "TellsTheLibraryAndWritesNothing/0". Left in, it would make a folder within a folder;
        // here it becomes "TellsTheLibraryAndWritesNothing-0".
        std::replace(name.begin(), name.end(), '/', '-');
        // The process id keeps test processes that run at the same time apart, and the test name
        // keeps the tests of one process apart.
        folder_ = fs::temp_directory_path() / ("vxbxr-batch-" + std::to_string(getpid()) + "-" + name);
        // Clears what a broken-off run with the same process id may have left; a folder that is
        // not there is no error.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        fs::remove_all(folder_);
    }

    fs::path folder_;
};

TEST_F(BatchCompile, WritesTheClassStoreFileAndExitsZero)
{
    const fs::path out = folder_ / "Pumps.vxcs";
    const ProgramRun run = RunProgram({"/Compile", Fixture("Pumps.vxcl"), out.string()});

    // Stderr need not be empty here, only free of the three failure messages; it is printed when
    // the exit code is wrong.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(Contains(run.err, kOpenFailed));
    EXPECT_FALSE(Contains(run.err, kCheckFailed));
    EXPECT_FALSE(Contains(run.err, kCompileFailed));
    EXPECT_EQ(run.out, "");
    const std::string compiled = ReadFile(out);
    // A reverse search that starts at position 0 can match only there, so this asks whether the
    // file begins with the UTF-8 byte order mark and the XML declaration.
    EXPECT_EQ(compiled.rfind("\xEF\xBB\xBF<?xml", 0), 0u);
    EXPECT_TRUE(Contains(compiled, "<VXClassStore Name=\"Pumps\""));
    EXPECT_TRUE(Contains(compiled, "Name=\"Pump\""));
    EXPECT_TRUE(Contains(compiled, "Name=\"Machine\"")) << "the include's class is compiled in";
    EXPECT_TRUE(Contains(compiled, "Name=\"Seal Type\""));
}

// A caller takes every stderr line for an error: a compile that succeeds,
// where no platform is named and no runtime folder is set, writes none.
TEST_F(BatchCompile, TheSampleCompilesWithNothingOnStderr)
{
    const fs::path out = folder_ / "ProcessPlant.vxcs";
    const std::string sample = std::string(VX_FIXTURES_DIR) + "/../../samples/ProcessPlant.vxcl";
    const ProgramRun run = RunProgram({"/Compile", sample, out.string()}, {}, {"QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(Contains(ReadFile(out), "<VXClassStore"));
}

TEST_F(BatchCompile, TheSwitchTakesADashAndAnyCase)
{
    const fs::path out = folder_ / "Pumps.vxcs";
    // Differs from "/Compile" in the leading character and in the case of every letter.
    const ProgramRun run = RunProgram({"-cOMPILE", Fixture("Pumps.vxcl"), out.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(out));
}

TEST_F(BatchCompile, ReplacesAnOlderClassStoreFile)
{
    const fs::path out = folder_ / "Pumps.vxcs";
    WriteFile(out, "old");
    const ProgramRun run = RunProgram({"/Compile", Fixture("Pumps.vxcl"), out.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Contains(ReadFile(out), "<VXClassStore"));
}

struct OpenFailureCase {
    std::string library;
};

class BatchOpenFailure : public BatchCompile, public ::testing::WithParamInterface<OpenFailureCase> {};

TEST_P(BatchOpenFailure, TellsTheLibraryAndWritesNothing)
{
    const std::string library = Fixture(GetParam().library);
    const fs::path out = folder_ / "out.vxcs";
    const ProgramRun run = RunProgram({"/Compile", library, out.string()});

    EXPECT_EQ(run.exitCode, 2);
    // The path must come back exactly as it was given on the command line, and the newline shows
    // that nothing follows it on that line.
    EXPECT_TRUE(Contains(run.err, kOpenFailed + " " + library + "\n")) << run.err;
    EXPECT_FALSE(Contains(run.err, kCheckFailed));
    EXPECT_FALSE(fs::exists(out));
}

INSTANTIATE_TEST_SUITE_P(Libraries, BatchOpenFailure,
                         ::testing::Values(OpenFailureCase{"Absent.vxcl"}, OpenFailureCase{"Truncated.vxcl"},
                                           OpenFailureCase{"MissingInclude.vxcl"}));

// A file that was never read gives its reason once, with no chain of errors
// and no word of a partial load.
TEST_F(BatchCompile, AMissingLibraryIsTheReasonAndTheOpenFailure)
{
    const std::string library = (folder_ / "missing.vxcl").string();
    const fs::path out = folder_ / "out.vxcs";
    const ProgramRun run = RunProgram({"/Compile", library, out.string()});

    EXPECT_EQ(run.exitCode, 2);
    // Compares the whole of stderr, so the order of the two lines counts and a third line would
    // fail the test.
    EXPECT_EQ(run.err, "Could not open the library file " + library + ": No such file or directory\n" + kOpenFailed +
                           " " + library + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(BatchCompile, CheckErrorsCompileNothingAndKeepTheOldFile)
{
    const fs::path out = folder_ / "out.vxcs";
    WriteFile(out, "old class store");
    const ProgramRun run = RunProgram({"/Compile", Fixture("CheckErrors.vxcl"), out.string()});

    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(Contains(run.err, kCheckFailed + "\n")) << run.err;
    EXPECT_TRUE(Contains(run.err, "E-C105: Turbomachine: The superclass 'Turbomachine' does not exist\n")) << run.err;
    EXPECT_TRUE(Contains(run.err, "1 errors found. Warnings surpressed.\n")) << run.err;
    EXPECT_FALSE(Contains(run.err, kCompileFailed));
    // Comparing the text, not just the existence, also catches a run that empties the output
    // before the checks have passed.
    EXPECT_EQ(ReadFile(out), "old class store");
}

TEST_F(BatchCompile, AnOutputInAMissingFolderFails)
{
    // The same library compiles in the first test, so the failure comes from the output path
    // alone.
    const fs::path out = folder_ / "missing" / "out.vxcs";
    const ProgramRun run = RunProgram({"/Compile", Fixture("Pumps.vxcl"), out.string()});

    EXPECT_EQ(run.exitCode, 4);
    EXPECT_TRUE(Contains(run.err, kCompileFailed + "\n")) << run.err;
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(BatchCompile, AReadOnlyOutputFailsAndStaysAsItWas)
{
    const fs::path out = folder_ / "out.vxcs";
    WriteFile(out, "old class store");
    // Only the file is made read-only; its folder stays writable. Renaming a finished file over
    // this one needs no write permission on it, so a compile that wrote that way would have to
    // look at the old file's permissions to pass.
    fs::permissions(out, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const ProgramRun run = RunProgram({"/Compile", Fixture("Pumps.vxcl"), out.string()});

    EXPECT_EQ(run.exitCode, 4);
    EXPECT_TRUE(Contains(run.err, kCompileFailed + "\n")) << run.err;
    EXPECT_EQ(ReadFile(out), "old class store");
}

// A value that the file cannot hold fails the compile with the unit and the
// value named, not written as a text that nothing reads back as a number.
TEST_F(BatchCompile, AnInfiniteValueFailsTheCompileAndNamesItsUnit)
{
    const fs::path out = folder_ / "out.vxcs";
    WriteFile(out, "old class store");
    const ProgramRun run = RunProgram({"/Compile", Fixture("InfiniteOffset.vxcl"), out.string()});

    EXPECT_EQ(run.exitCode, 4);
    EXPECT_TRUE(Contains(run.err, kCompileFailed + "\n")) << run.err;
    EXPECT_TRUE(Contains(run.err, "Could not write the class store file " + out.string())) << run.err;
    EXPECT_TRUE(Contains(run.err, "Cannot write Unit of Measurement 'degF' in Quantity Type 'Temperature': its Offset "
                                  "is inf, not a finite number"))
        << run.err;
    EXPECT_EQ(ReadFile(out), "old class store");
}

TEST_F(BatchCompile, RefusesToCompileOverItsOwnLibrary)
{
    // Works on copies, so that a compile that did overwrite its source would spoil only the test
    // folder.
    fs::copy_file(Fixture("Pumps.vxcl"), folder_ / "Pumps.vxcl");
    fs::copy_file(Fixture("PumpParts.vxci"), folder_ / "PumpParts.vxci");
    const std::string library = (folder_ / "Pumps.vxcl").string();
    const std::string include = (folder_ / "PumpParts.vxci").string();
    const std::string before = ReadFile(include);

    // The output is the include, not the library named on the command line, and the extra "."
    // spells its path differently from the one beside the library. Comparing path texts would
    // therefore miss that both are one file.
    const ProgramRun run = RunProgram({"/Compile", library, (folder_ / "." / "PumpParts.vxci").string()});

    EXPECT_EQ(run.exitCode, 4);
    EXPECT_TRUE(Contains(run.err, kCompileFailed + "\n")) << run.err;
    EXPECT_EQ(ReadFile(include), before);
}

struct UsageCase {
    std::vector<std::string> arguments;
};

class BatchUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(BatchUsage, PrintsTheUsageAndExitsOne)
{
    const ProgramRun run = RunProgram(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Contains(run.err, "Usage: vxbxr /Compile <library> <class store file>\n")) << run.err;
    EXPECT_EQ(run.out, "");
}

// One case lacks the output file, the other both file names.
INSTANTIATE_TEST_SUITE_P(CommandLines, BatchUsage,
                         ::testing::Values(UsageCase{{"/Compile", "a.vxcl"}}, UsageCase{{"/Compile"}}));

} // namespace
