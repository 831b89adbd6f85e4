#pragma once

// The program beside this one that runs the batch compile without Qt.
inline constexpr const char* kCompileProgramName = "vxbxr-compile";

// Replaces this process with the compile program found beside this program's
// own file, handing it the whole command line. Returns only when that program
// could not be executed.
void ExecCompileProgram(char** argv);
