/*
 * Frees the standard input and output from the automation protocol. The two streams are first
 * duplicated to private descriptors, and only then are the standard ones pointed elsewhere, so the
 * client's connection stays open throughout. A failure at either stage closes the duplicates and
 * returns no descriptors.
 */
#include "app/automation/protocoldescriptors.h"

#include "platform/format.h"
#include "platform/utf8.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Above the standard three, so that the protocol never sits on one of them.
constexpr int kFirstPrivateDescriptor = 3;

std::wstring Failure(const wchar_t* step)
{
    // Reads errno, so it has to run before CloseBoth or any other call that could overwrite the
    // cause.
    return vx::Format(L"vxbxr: cannot %ls: %ls\n", step, vx::Utf8ToWide(std::strerror(errno)));
}

void CloseBoth(const ProtocolDescriptors& descriptors)
{
    // A negative value marks a duplicate that was never made, so there is nothing to close.
    if (descriptors.input >= 0) ::close(descriptors.input);
    if (descriptors.output >= 0) ::close(descriptors.output);
}

// fd 1 follows fd 2; without a stderr it goes nowhere.
bool PointStdoutAtStderr()
{
    if (::dup2(STDERR_FILENO, STDOUT_FILENO) >= 0) return true;
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return false;
    const bool moved = ::dup2(nowhere, STDOUT_FILENO) >= 0;
    ::close(nowhere);
    return moved;
}

bool PointStdinAtNothing()
{
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (nothing < 0) return false;
    // The copy made by dup2 does not carry the close-on-exec flag, so child processes still get a
    // usable fd 0.
    const bool moved = ::dup2(nothing, STDIN_FILENO) >= 0;
    ::close(nothing);
    return moved;
}

} // namespace

std::optional<ProtocolDescriptors> MoveProtocolOffStandardDescriptors(std::wstring& error)
{
    ProtocolDescriptors protocol;
    protocol.input = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, kFirstPrivateDescriptor);
    protocol.output = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, kFirstPrivateDescriptor);
    if (protocol.input < 0 || protocol.output < 0) {
        error = Failure(L"take over the standard input and output");
        CloseBoth(protocol);
        return std::nullopt;
    }
    if (!PointStdinAtNothing() || !PointStdoutAtStderr()) {
        error = Failure(L"move the standard input and output off the protocol");
        (void)::dup2(protocol.input, STDIN_FILENO);    // best effort: the start-up fails either way
        (void)::dup2(protocol.output, STDOUT_FILENO);  // best effort, as above
        CloseBoth(protocol);
        return std::nullopt;
    }
    // Applies to the whole process, and is set only once the move has succeeded.
    std::signal(SIGPIPE, SIG_IGN);
    return protocol;
}
