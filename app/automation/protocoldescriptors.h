#pragma once

#include <optional>
#include <string>

// The automation protocol's own descriptors, moved off the standard ones.
struct ProtocolDescriptors {
    int input = -1;
    int output = -1;
};

// Duplicates fd 0 and fd 1 into private descriptors that no child process
// inherits, then points fd 0 at /dev/null and fd 1 at stderr, so that a stray
// printf, a library's output or a child process can neither corrupt the
// replies nor steal the requests. A write to a client that has gone raises no
// SIGPIPE: it fails, and the server takes that as the end of input. On
// failure error says what went wrong and the descriptors are as they were.
std::optional<ProtocolDescriptors> MoveProtocolOffStandardDescriptors(std::wstring& error);
