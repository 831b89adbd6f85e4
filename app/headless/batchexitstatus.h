#pragma once

// The exit status of the program, which is how a batch compile tells its
// outcome to the script that ran it. Each failure has its own value.
enum class BatchExitStatus : int {
    Success = 0,
    Usage = 1,          // the command line asks for nothing this program can do
    OpenFailed = 2,     // "Unable to open document %ls"
    CheckErrors = 3,    // "Errors were encountered compiling the class store"
    CompileFailed = 4,  // "Failed to compile the class store"
};

constexpr int ToExitCode(BatchExitStatus status) { return static_cast<int>(status); }
