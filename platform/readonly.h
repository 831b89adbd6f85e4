#pragma once

#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

// A file is read-only when its owner write bit is clear, which is what opening it
// for writing fails on under Windows. Decided from the mode bits only: access()
// answers for the caller, and root may write everything.
namespace vx {

constexpr bool IsReadOnlyMode(mode_t mode) { return (mode & S_IWUSR) == 0; }

// True exactly when a file exists at the path (links followed) and is read-only.
bool IsFileReadOnly(std::wstring_view path);

// Gives the owner read and write permission, keeping the other bits; false when
// there is no such file or the change fails.
bool MakeFileWritable(std::wstring_view path);

} // namespace vx
