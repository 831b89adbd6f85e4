#pragma once

class CMyCommandLineInfo;
enum class StartMode;

// Reads the program's arguments, the program's own name left out.
void ParseCommandLine(int argc, char** argv, CMyCommandLineInfo& info);

// Whether the mode needs neither a display nor Qt: the usage, the compile
// switch without its files, and the compile itself.
bool IsHeadlessMode(StartMode mode);

// Runs a headless mode under the installed headless shell and gives the exit
// status. The compile is the process's last work.
int RunHeadlessMode(StartMode mode, const CMyCommandLineInfo& info);
