#pragma once

#include "platform/errnohresult.h"
#include "platform/hresult.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Paths of the system: wide texts with '/' as the separator, turned into UTF-8
// only where they reach the file system. Stored texts written on Windows may hold
// '\', so splitting accepts both separators. A path is absolute when it starts
// with '/'.
namespace vx {

constexpr bool IsPathSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

constexpr bool IsAbsolutePath(std::wstring_view path) { return !path.empty() && path.front() == L'/'; }

// Every '\' becomes '/'.
std::wstring NormalizeSeparators(std::wstring_view path);

// The components between separators; empty components (doubled or leading
// separators) are left out.
std::vector<std::wstring> SplitPath(std::wstring_view path);

// folder + '/' + name; no separator is added when folder is empty or already ends
// in one.
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);

// The text before the last separator ("" for a bare name and for "/name"), and
// the text after it.
std::wstring_view PathFolder(std::wstring_view path);
std::wstring_view PathFileName(std::wstring_view path);

// The file of that name in the folder of the path: the path up to and with its
// last separator, then the name ("/a.vxcl" gives "/name"); the name alone for
// a path without a separator. Unlike joining PathFolder, a file in the root
// folder stays there.
std::wstring PathBeside(std::wstring_view path, std::wstring_view name);

// The path as the file system takes it: UTF-8, separators unchanged.
std::string ToNativePath(std::wstring_view path);

// A regular file (symbolic links followed) at the path.
bool IsExistingFile(std::wstring_view path);
// Opens the file for reading and closes it again: no failure when it could be
// read, else the system's failure for the path (a folder fails as EISDIR).
ErrnoFailure ProbeFileForReading(std::wstring_view path);
// A folder (symbolic links followed) at the path; "" stands for the current folder.
bool IsExistingFolder(std::wstring_view path);

// The file of that name in the folder: the exact name first, else the first entry
// of the sorted listing whose name equals it without regard to case (A-Z folded).
// The result is folder joined with the name as it is on disk.
std::optional<std::wstring> FindFileInFolder(std::wstring_view folder, std::wstring_view name);

// FindFileInFolder for a stored path: its last component looked up in its folder.
// '\' in the path counts as a separator.
std::optional<std::wstring> LookUpFile(std::wstring_view path);

enum class FolderEntryKind { File, Folder, SymbolicLink, Other };

struct FolderEntry {
    std::wstring name;
    FolderEntryKind kind = FolderEntryKind::Other;
};

// The entries of a folder without "." and "..", sorted by name without regard to
// case (ties by exact value). Symbolic links are reported as such and never
// followed, so a walk over folders cannot loop. Names that are not valid UTF-8
// cannot be addressed by the system's texts and are left out.
[[nodiscard]] HRESULT ListFolder(std::wstring_view folder, std::vector<FolderEntry>& entries);

} // namespace vx
