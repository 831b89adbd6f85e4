/*
 * Takes a file's identity from one stat call, which follows symbolic links, so a link is known by
 * its target.
 */
#include "platform/fileidentity.h"

#include "platform/filepath.h"

#include <sys/stat.h>

#include <string>

namespace vx {

std::optional<FileIdentity> ReadFileIdentity(std::wstring_view path)
{
    if (path.empty()) return std::nullopt;
    struct stat info {};
    const std::string native = ToNativePath(path);
    // Any failure gives no identity, a folder on the way that may not be entered included.
    if (::stat(native.c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                        static_cast<std::int64_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
                        static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

} // namespace vx
