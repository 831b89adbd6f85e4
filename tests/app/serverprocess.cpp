/*
 * Starts the server with posix_spawn and talks to it over two pipes, while its stderr goes to a
 * file in a temporary folder that also holds its settings. Sent lines go into one pipe; bytes from
 * the other are collected and cut into lines. Closing the input tells the server to end, after
 * which the wait collects its status once and remembers it. Both reading and waiting give up at a
 * deadline, and the destructor kills a server that is still running.
 */
#include "serverprocess.h"

#include "childenvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>


namespace {

// Only keeps a test from hanging on a server that never answers or ends.
constexpr int kHangGuardMs = 30000;

std::vector<std::string> ServerEnvironment(const std::string& folder, const std::vector<std::string>& extra)
{
    // The server decides its platform itself, and keeps its settings in the test's folder.
    std::vector<std::string> overrides{"XDG_CONFIG_HOME=" + folder + "/config", "XDG_DATA_HOME=" + folder + "/data"};
    overrides.insert(overrides.end(), extra.begin(), extra.end());
    return vxtest::ChildEnvironment({"QT_QPA_PLATFORM"}, overrides);
}

} // namespace

ServerProcess::ServerProcess(const std::vector<std::string>& arguments,
                             const std::vector<std::string>& extraEnvironment, const std::string& workingFolder)
{
    // Writing to a server that has already ended would otherwise kill the test process; ignored,
    // the write fails and Send reports it. The setting holds for the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    std::string pattern = (std::filesystem::temp_directory_path() / "vxbxr-server.XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the folder's real name is in pattern
    // afterwards. On failure folder_ stays empty, which the next check catches.
    if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    // Close-on-exec keeps the original descriptors out of the child. If it inherited the write end
    // of its own stdin, it would never see that input end. The copies made by dup2 below do not
    // carry the flag.
    if (folder_.empty() || ::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "cannot prepare the server's pipes";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // A file needs no reader, so the server cannot stall on stderr while the test reads stdout.
    posix_spawn_file_actions_addopen(&actions, 2, (folder_ + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The folder changes in the child only; the test process keeps its own.
    if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());

    std::vector<std::string> argv{VXBXR_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = ServerEnvironment(folder_, extraEnvironment);
    std::vector<char*> argvPointers = vxtest::Pointers(argv);
    std::vector<char*> envPointers = vxtest::Pointers(env);
    if (posix_spawn(&pid_, VXBXR_PROGRAM, &actions, nullptr, argvPointers.data(), envPointers.data()) != 0) {
        ADD_FAILURE() << "cannot start " << VXBXR_PROGRAM;
        // A failed spawn leaves the pid unspecified, and -1 keeps Wait and the destructor from
        // touching a foreign process.
        pid_ = -1;
    }
    // The parent then gives up the child's two pipe ends. With out[1] still open here, reading
    // would never reach the end of stdout.
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
}

ServerProcess::~ServerProcess()
{
    CloseInput();
    // Wait returns -1 for a crash as well as for a timeout. Only the crash sets exitCode_, and
    // that process is already reaped, so the kill is limited to the case where it is still unset.
    if (pid_ > 0 && !exitCode_ && Wait() == -1 && !exitCode_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) ::close(output_);
    std::error_code ignored;
    // The overload with an error code is used so that a failed removal does not throw from the
    // destructor.
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

void ServerProcess::Send(const std::string& line)
{
    const std::string bytes = line + "\n";
    ASSERT_GE(input_, 0) << "the input is closed";
    // The line goes out in a single write, and a short write counts as a failure; nothing is
    // retried.
    ASSERT_EQ(::write(input_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

void ServerProcess::CloseInput()
{
    if (input_ >= 0) ::close(input_);
    // Marks the input as closed, so a second call, such as the destructor's, does not close a
    // descriptor number that may have been reused.
    input_ = -1;
}

std::optional<std::string> ServerProcess::ReadLine()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHangGuardMs);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::size_t end = pending_.find('\n');
        // Buffered text is used before the pipe is read. If one read brings "a\nb\nc", this call
        // returns a, the next returns b without reading, and c waits for its line feed.
        if (end != std::string::npos) {
            lines_.push_back(pending_.substr(0, end));
            pending_.erase(0, end + 1);
            return lines_.back();
        }
        pollfd ready{output_, POLLIN, 0};
        // The short timeout brings the loop back to its deadline check; an interrupted poll is
        // simply tried again.
        if (::poll(&ready, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(output_, buffer, sizeof buffer);
        // At the end of stdout a last piece without a line feed is not returned as a line.
        if (got <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
    ADD_FAILURE() << "no line from the server within the hang guard";
    return std::nullopt;
}

int ServerProcess::Wait()
{
    // A process can be reaped only once, so later calls answer from the stored status.
    if (exitCode_) return *exitCode_;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHangGuardMs);
    while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
        if (ended == pid_) {
            // Death by a signal is stored as -1, which differs from a timeout, where nothing is
            // stored and a later call waits again.
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return *exitCode_;
        }
        if (ended < 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

std::string ServerProcess::Err() const
{
    std::ifstream in(folder_ + "/stderr", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
