/*
 * Both functions take the native path to stat and judge the mode bits it returns; an empty path is
 * false before any system call.
 */
#include "platform/readonly.h"

#include "platform/filepath.h"

#include <sys/stat.h>

#include <string>

namespace vx {

bool IsFileReadOnly(std::wstring_view path)
{
    if (path.empty()) return false;
    struct stat info {};
    const std::string native = ToNativePath(path);
    return ::stat(native.c_str(), &info) == 0 && IsReadOnlyMode(info.st_mode);
}

bool MakeFileWritable(std::wstring_view path)
{
    if (path.empty()) return false;
    struct stat info {};
    const std::string native = ToNativePath(path);
    if (::stat(native.c_str(), &info) != 0) return false;
    // The mask drops the file type bits: 0100444 becomes 0644.
    const mode_t mode = (info.st_mode & 07777) | S_IRUSR | S_IWUSR;
    return ::chmod(native.c_str(), mode) == 0;
}

} // namespace vx
