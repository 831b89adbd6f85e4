#include "platform/safefiletemporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <string_view>

namespace vx {

namespace {

constexpr std::size_t kTemporaryNameLimit = 200;  // leaves room for the suffix under NAME_MAX
constexpr std::size_t kTemporaryDigits = 12;
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kHexDigits = "0123456789abcdef";

std::size_t NameStart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// ".NAME." with NAME cut short so that the whole name stays a valid one.
std::string TemporaryPrefix(const std::string& target)
{
    std::string prefix(1, '.');
    prefix.append(target, NameStart(target), kTemporaryNameLimit);
    prefix.push_back('.');
    return prefix;
}

bool IsTemporaryOf(std::string_view name, std::string_view prefix)
{
    if (name.size() != prefix.size() + kTemporaryDigits + kTemporarySuffix.size()) return false;
    if (!name.starts_with(prefix) || !name.ends_with(kTemporarySuffix)) return false;
    const std::string_view digits = name.substr(prefix.size(), kTemporaryDigits);
    return digits.find_first_not_of(kHexDigits) == std::string_view::npos;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the file when no writer holds it. The lock is taken before the name
// is removed, so a writer that made the file and has not locked it yet finds
// its file unlinked and makes another.
void RemoveIfUnheld(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && SameFile(held, named)) {
        ::unlink(path.c_str());
    }
    ::close(fd);
}

} // namespace

std::string SafeFileTemporaryName(const std::string& target)
{
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::string name = target.substr(0, NameStart(target)) + TemporaryPrefix(target);
    std::uint64_t bits = generator();
    for (std::size_t i = 0; i < kTemporaryDigits; ++i, bits >>= 4) name += kHexDigits[bits & 15];
    return name + std::string(kTemporarySuffix);
}

bool HoldSafeFileTemporary(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;
    struct stat info {};
    return ::fstat(fd, &info) == 0 && info.st_nlink > 0;
}

void RemoveStaleSafeFileTemporaries(const std::string& target)
{
    const std::size_t nameAt = NameStart(target);
    const std::string folder = nameAt == 0 ? "." : target.substr(0, nameAt);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const std::string prefix = TemporaryPrefix(target);
    while (const dirent* entry = ::readdir(dir)) {
        if (IsTemporaryOf(entry->d_name, prefix)) RemoveIfUnheld(target.substr(0, nameAt) + entry->d_name);
    }
    ::closedir(dir);
}

} // namespace vx
