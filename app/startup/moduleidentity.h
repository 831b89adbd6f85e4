#pragma once

#include <string>
#include <string_view>

// Where the program file is, as the module learns it at start-up: the
// registration names the program in its command lines and its folder as the
// install folder.
struct ModuleIdentity {
    std::wstring programPath;  // the program file's full path
    std::wstring folder;       // up to, not including, its last '/'; the whole path when it has none
    std::wstring displayName;  // the text after the last '/'

    // The identity of the program file at programPath.
    static ModuleIdentity ForProgram(std::wstring_view programPath);
    // The identity of the running program (its path read from /proc/self/exe);
    // an empty path when the system does not tell it.
    static ModuleIdentity OfRunningProgram();
};
