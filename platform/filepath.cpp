/*
 * Cuts, joins and probes paths held as wide text, turning them into UTF-8 just before a system
 * call. The text helpers work on the characters alone and touch no disk. LookUpFile splits a
 * stored path and hands the parts to FindFileInFolder, which tries the exact name first and reads
 * the folder through ListFolder only when that fails. Nothing is cached, so an answer may be out
 * of date once it is returned.
 */
#include "platform/filepath.h"

#include "platform/errnohresult.h"
#include "platform/nocase.h"
#include "platform/utf8.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace vx {

namespace {

std::size_t LastSeparator(std::wstring_view path)
{
    return path.find_last_of(L"/\\");
}

bool StatIs(std::wstring_view path, mode_t type)
{
    struct stat info {};
    // The empty path means the current folder, but stat fails on an empty name, so "." stands in.
    const std::string native = path.empty() ? std::string(".") : ToNativePath(path);
    return ::stat(native.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == type;
}

FolderEntryKind KindOf(mode_t mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG: return FolderEntryKind::File;
    case S_IFDIR: return FolderEntryKind::Folder;
    case S_IFLNK: return FolderEntryKind::SymbolicLink;
    default: return FolderEntryKind::Other;
    }
}

// The kind without following a link: from the directory entry when the file
// system reports it, else from lstat.
FolderEntryKind EntryKind(DIR* dir, const dirent& entry)
{
    switch (entry.d_type) {
    case DT_REG: return FolderEntryKind::File;
    case DT_DIR: return FolderEntryKind::Folder;
    case DT_LNK: return FolderEntryKind::SymbolicLink;
    case DT_UNKNOWN: break;
    default: return FolderEntryKind::Other;
    }
    struct stat info {};
    // An entry deleted since readdir returned it ends up as Other and does not fail the listing.
    if (::fstatat(::dirfd(dir), entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) return FolderEntryKind::Other;
    return KindOf(info.st_mode);
}

bool IsDotEntry(std::string_view name) { return name == "." || name == ".."; }

bool EntryBefore(const FolderEntry& a, const FolderEntry& b)
{
    const int order = CompareNoCase(a.name, b.name);
    // The exact comparison gives "A.txt" and "a.txt" a fixed order, so the result does not depend
    // on the order on disk.
    return order != 0 ? order < 0 : a.name < b.name;
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

} // namespace

std::wstring NormalizeSeparators(std::wstring_view path)
{
    std::wstring result(path);
    std::replace(result.begin(), result.end(), L'\\', L'/');
    return result;
}

std::vector<std::wstring> SplitPath(std::wstring_view path)
{
    std::vector<std::wstring> parts;
    std::size_t start = 0;
    // After a trailing separator start equals the size: one more pass finds an empty part and ends
    // the loop. "a//b" gives "a" and "b".
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsPathSeparator(path[end])) ++end;
        if (end > start) parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name)
{
    std::wstring result(folder);
    if (!result.empty() && !IsPathSeparator(result.back())) result += L'/';
    result += name;
    return result;
}

std::wstring_view PathFolder(std::wstring_view path)
{
    const std::size_t at = LastSeparator(path);
    // The view points into the caller's text, which must outlive it.
    return at == std::wstring_view::npos ? std::wstring_view() : path.substr(0, at);
}

std::wstring_view PathFileName(std::wstring_view path)
{
    const std::size_t at = LastSeparator(path);
    return at == std::wstring_view::npos ? path : path.substr(at + 1);
}

std::wstring PathBeside(std::wstring_view path, std::wstring_view name)
{
    const std::size_t at = LastSeparator(path);
    std::wstring result(at == std::wstring_view::npos ? std::wstring_view() : path.substr(0, at + 1));
    result += name;
    return result;
}

std::string ToNativePath(std::wstring_view path)
{
    return WideToUtf8(path);
}

bool IsExistingFile(std::wstring_view path)
{
    return !path.empty() && StatIs(path, S_IFREG);
}

ErrnoFailure ProbeFileForReading(std::wstring_view path)
{
    // Non-blocking, so that a pipe without a writer cannot hold the probe.
    const int descriptor = ::open(ToNativePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return DescribeErrno(errno, path);
    struct stat info {};
    // A folder opens for reading without an error, so only its mode tells it from a file.
    const bool folder = ::fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode);
    ::close(descriptor);
    return folder ? DescribeErrno(EISDIR, path) : ErrnoFailure{};
}

bool IsExistingFolder(std::wstring_view path)
{
    return StatIs(path, S_IFDIR);
}

std::optional<std::wstring> FindFileInFolder(std::wstring_view folder, std::wstring_view name)
{
    if (name.empty()) return std::nullopt;
    std::wstring exact = JoinPath(folder, name);
    if (IsExistingFile(exact)) return exact;
    std::vector<FolderEntry> entries;
    if (Failed(ListFolder(folder, entries))) return std::nullopt;
    for (const FolderEntry& entry : entries) {
        if (!EqualNoCase(entry.name, name)) continue;
        std::wstring candidate = JoinPath(folder, entry.name);
        // A folder that matches is passed over: with a folder "DATA" and a file "Data", "data"
        // finds the file.
        if (IsExistingFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::wstring> LookUpFile(std::wstring_view path)
{
    const std::wstring_view name = PathFileName(path);
    const std::size_t at = LastSeparator(path);
    // "/name" has the root as its folder, which PathFolder gives as "".
    const std::wstring folder = at == 0 ? std::wstring(L"/") : NormalizeSeparators(PathFolder(path));
    // A bare name leaves the folder empty: the current folder is searched and the result has no
    // folder in front.
    return FindFileInFolder(folder, name);
}

HRESULT ListFolder(std::wstring_view folder, std::vector<FolderEntry>& entries)
{
    // After a failed open the list is empty; after a failed read it holds the entries read so far,
    // unsorted.
    entries.clear();
    const std::string native = folder.empty() ? std::string(".") : ToNativePath(folder);
    std::unique_ptr<DIR, DirCloser> dir(::opendir(native.c_str()));
    if (!dir) return HResultFromErrno(errno, JoinPath(folder, L"."));
    for (;;) {
        errno = 0;  // readdir tells the end from a failure only through errno
        const dirent* entry = ::readdir(dir.get());
        if (entry == nullptr) break;
        const std::string_view raw(entry->d_name);
        if (IsDotEntry(raw)) continue;
        std::wstring name = Utf8ToWide(raw);
        // Bytes that are not valid UTF-8 do not survive the way to wide text and back, which is
        // how such names are found.
        if (WideToUtf8(name) != raw) continue;
        entries.push_back({std::move(name), EntryKind(dir.get(), *entry)});
    }
    // The loop is left right after readdir, so errno is still its own and not left over from
    // handling an earlier entry.
    if (errno != 0) return HResultFromErrno(errno, folder);
    std::sort(entries.begin(), entries.end(), EntryBefore);
    return S_OK;
}

} // namespace vx
