#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vx {

// What tells one state of a file from another without reading it. A save that
// replaces the file, as every safe save does, gives it a new inode; a write
// into the file changes its size or its modification time, kept to the
// nanosecond. Permissions are left out: making a file writable changes no text.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at the path; none when nothing can be found there.
std::optional<FileIdentity> ReadFileIdentity(std::wstring_view path);

} // namespace vx
