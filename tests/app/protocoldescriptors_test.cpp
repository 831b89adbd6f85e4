/*
 * Checks in a forked child that the protocol gets descriptors of its own, while stray output to
 * stdout lands on stderr and stdin reads as empty. The child reports its findings through its exit
 * code, and the parent collects both output pipes before it waits for the child.
 */
#include "app/automation/protocoldescriptors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void Put(int fd, std::string_view bytes)
{
    [[maybe_unused]] const ssize_t written = ::write(fd, bytes.data(), bytes.size());
}

// Ends when read returns 0, which for a pipe happens once all write ends are closed.
std::string ReadAll(int fd)
{
    std::string text;
    char buffer[256];
    for (ssize_t got = ::read(fd, buffer, sizeof buffer); got > 0; got = ::read(fd, buffer, sizeof buffer)) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// What a child process with pipes on fd 0, 1 and 2 left on each after moving
// the protocol off them and writing stray text to the standard descriptors.
struct ChildOutcome {
    int exitCode = -1;
    std::string protocol;  // what the client read from the child's stdout
    std::string err;
};

ChildOutcome RunChild()
{
    int in[2], out[2], err[2];
    EXPECT_EQ(::pipe(in), 0);
    EXPECT_EQ(::pipe(out), 0);
    EXPECT_EQ(::pipe(err), 0);
    // Small enough for the pipe's buffer, so it can be written before there is a reader. Closing
    // the write end before the fork keeps the child from inheriting it.
    Put(in[1], "request\n");
    ::close(in[1]);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        for (int fd : {in[0], out[0], out[1], err[0], err[1]}) ::close(fd);
        std::wstring error;
        const std::optional<ProtocolDescriptors> protocol = MoveProtocolOffStandardDescriptors(error);
        // _exit skips the exit handlers and stdio buffers copied from the test process. Code 2
        // means the move failed, and 3 that a later check did.
        if (!protocol) ::_exit(2);
        std::printf("stray printf\n");
        // Flushed now so that the buffered text comes before the direct write that follows.
        std::fflush(stdout);
        Put(1, "stray write\n");
        char request[8];
        // Reads descriptor 0 before the protocol input: if both still shared the pipe, this would
        // swallow the request and both checks would fail.
        const bool stdinEmpty = ::read(0, request, sizeof request) == 0;
        const bool cloexec = (::fcntl(protocol->input, F_GETFD) & FD_CLOEXEC) != 0 &&
                             (::fcntl(protocol->output, F_GETFD) & FD_CLOEXEC) != 0;
        // "request\n" is exactly 8 bytes.
        const bool requestKept = ::read(protocol->input, request, sizeof request) == 8;
        Put(protocol->output, "reply\n");
        ::_exit(stdinEmpty && cloexec && requestKept ? 0 : 3);
    }
    // Without closing its own copies of the write ends, the parent would never see the end of
    // either output.
    for (int fd : {in[0], out[1], err[1]}) ::close(fd);
    ChildOutcome outcome;
    outcome.protocol = ReadAll(out[0]);
    outcome.err = ReadAll(err[0]);
    ::close(out[0]);
    ::close(err[0]);
    int status = 0;
    if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    return outcome;
}

TEST(ProtocolDescriptors, StrayOutputGoesToStderrAndTheProtocolKeepsItsOwnDescriptors)
{
    const ChildOutcome outcome = RunChild();
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.protocol, "reply\n");
    EXPECT_EQ(outcome.err, "stray printf\nstray write\n");
}

} // namespace
