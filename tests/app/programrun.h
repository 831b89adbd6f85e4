#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a run of the program left behind.
struct ProgramRun {
    int exitCode = -1;  // -1 when it did not end normally
    std::string out;    // stdout, UTF-8
    std::string err;    // stderr, UTF-8
};

// Runs the built program with these arguments and no display, no debug output
// and nothing on its standard input, and waits for it. Each "NAME=value" of
// environment is set for the program over what it would otherwise get; the
// names in unset are left out of its environment.
ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
                      const std::vector<std::string_view>& unset = {});

// As RunProgram for any command: argv[0] is the path of the program to run,
// and environment is its whole environment.
ProgramRun RunCommand(const std::vector<std::string>& argv, std::vector<std::string> environment);
