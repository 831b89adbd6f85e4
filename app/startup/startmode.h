#pragma once

class CMyCommandLineInfo;

// What the program does with its command line. Registration and the automation
// server take precedence over the batch compile, as start-up meets them first.
enum class StartMode {
    Register,
    Unregister,
    AutomationServer,  // started for automation or embedded: no window shown
    BatchCompile,
    BatchUsageError,   // the compile switch without both file names
    OpenFile,
    EmptyWindow,
};

StartMode DecideStartMode(const CMyCommandLineInfo& info);
