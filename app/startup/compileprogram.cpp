/*
 * Swaps the process image for a sibling program, found through this process's own executable link.
 */
#include "app/startup/compileprogram.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

void ExecCompileProgram(char** argv)
{
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return;
    std::string program = (self.parent_path() / kCompileProgramName).string();
    // Element 0 becomes the new program's path; argv must hold at least its own element 0.
    std::vector<char*> arguments{program.data()};
    for (char** argument = argv + 1; *argument != nullptr; ++argument) arguments.push_back(*argument);
    arguments.push_back(nullptr);
    execv(program.c_str(), arguments.data());
}
