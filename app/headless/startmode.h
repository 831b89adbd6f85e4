#pragma once

class CMyCommandLineInfo;

// What the program does with its command line. Registration and the automation
// server take precedence over the batch compile, as start-up meets them first;
// a request for the usage comes before all.
enum class StartMode {
    Usage,             // the usage asked for: printed on stdout, nothing else done
    Register,
    Unregister,
    AutomationServer,  // started for automation or embedded: no window shown
    BatchCompile,
    BatchUsageError,   // the compile switch without both file names, or with another plain argument
    OpenFile,
    EmptyWindow,
};

StartMode DecideStartMode(const CMyCommandLineInfo& info);
