#pragma once

#include <string>
#include <vector>

// What a run of the program left behind.
struct ProgramRun {
    int exitCode = -1;  // -1 when it did not end normally
    std::string out;    // stdout, UTF-8
    std::string err;    // stderr, UTF-8
};

// Runs the built program with these arguments and no display, no debug output
// and nothing on its standard input, and waits for it. Each "NAME=value" of
// environment is set for the program over what it would otherwise get.
ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});
