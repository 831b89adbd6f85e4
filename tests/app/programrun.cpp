/*
 * Starts a program as a child process, waits for it and returns its exit code with what it wrote.
 * RunProgram puts the built program's path before the arguments, prepares the environment and
 * passes both to RunCommand. The output goes through files in a temporary folder and is read after
 * the child has ended, so a child with much output cannot block on a full pipe.
 */
#include "programrun.h"

#include "childenvironment.h"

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

namespace {

std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int WaitForExit(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A child ended by a signal has no exit status and is reported as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                      const std::vector<std::string_view>& unset)
{
    std::vector<std::string> argv{VXBXR_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunCommand(argv, vxtest::ChildEnvironment(unset, environment));
}

ProgramRun RunCommand(const std::vector<std::string>& argv, std::vector<std::string> environment)
{
    // The process id keeps test processes that run side by side apart. Later runs in the same
    // process use the same name again.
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

    // posix_spawn wants pointers to writable characters, hence the copy. The pointer lists refer
    // into these strings, which must stay unchanged until the call is over.
    std::vector<std::string> arguments = argv;
    std::vector<char*> argvPointers = vxtest::Pointers(arguments);
    std::vector<char*> envPointers = vxtest::Pointers(environment);

    ProgramRun run;
    pid_t pid = 0;
    // The result is an error number, with 0 for success. The path is used as given, without a
    // search through PATH.
    const int spawned = posix_spawn(&pid, argv.front().c_str(), &actions, nullptr, argvPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) {
        run.exitCode = WaitForExit(pid);
        run.out = ReadWhole(outPath);
        run.err = ReadWhole(errPath);
    } else {
        ADD_FAILURE() << "cannot start " << argv.front();
    }
    std::filesystem::remove_all(folder);
    return run;
}
