#include "programrun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string_view NameOf(std::string_view entry)
{
    return entry.substr(0, entry.find('='));
}

bool IsSetBy(const std::vector<std::string>& environment, std::string_view name)
{
    for (const std::string& entry : environment) {
        if (NameOf(entry) == name) return true;
    }
    return false;
}

// The environment of the test without what would give the program a display or
// debug lines on stderr, with the given entries over it.
std::vector<std::string> QuietEnvironment(const std::vector<std::string>& environment)
{
    std::vector<std::string> kept;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const std::string_view name = NameOf(text);
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "VXBXR_DEBUG") continue;
        if (IsSetBy(environment, name)) continue;
        kept.emplace_back(text);
    }
    kept.insert(kept.end(), environment.begin(), environment.end());
    return kept;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int WaitForExit(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("vxbxr-run-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string outPath = (folder / "stdout").string();
    const std::string errPath = (folder / "stderr").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> argv{VXBXR_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = QuietEnvironment(environment);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envPointers = Pointers(env);

    ProgramRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, VXBXR_PROGRAM, &actions, nullptr, argvPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) {
        run.exitCode = WaitForExit(pid);
        run.out = ReadWhole(outPath);
        run.err = ReadWhole(errPath);
    } else {
        ADD_FAILURE() << "cannot start " << VXBXR_PROGRAM;
    }
    std::filesystem::remove_all(folder);
    return run;
}
