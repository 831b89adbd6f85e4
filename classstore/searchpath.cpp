/*
 * Finds the file that an include names. ResolveIncludePath first tries the place the include text
 * itself gives, then, for compiled class stores only, the folders that BuildSearchPath derived
 * from the program's path, each searched with its subfolders by FindFileInFolderTree.
 * FindReadableFile decides in both cases whether a file counts as found. Throughout, an empty path
 * means not found, and the callers test for just that.
 */
#include "classstore/searchpath.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxcomexception.h"
#include "platform/filepath.h"
#include "platform/nocase.h"
#include "platform/utf8.h"

#include <unistd.h>

#include <array>
#include <optional>
#include <vector>

namespace {

constexpr std::wstring_view kCompiledExtension = L".vxcs";
constexpr wchar_t kSearchFolderTail[] = L"WorkspaceLibraries/DataModel";
constexpr int kSearchFolderLevels = 3;
constexpr std::wstring_view kBundledFolderFromProgramFolder = L"../share/vxbxr";

// The path up to and including its third separator from the end; empty when
// it has fewer.
std::wstring_view CutAtThirdSeparatorFromEnd(std::wstring_view path)
{
    std::size_t end = path.size();
    for (int level = 0; level < kSearchFolderLevels; ++level) {
        // At 0 there is nothing left to search, and end - 1 would wrap around and search the whole
        // path again. For "/w/a/b/prog" the cuts fall at 6, 4 and 2, which leaves "/w/".
        if (end == 0) return {};
        const std::size_t at = path.find_last_of(L"/\\", end - 1);
        if (at == std::wstring_view::npos) return {};
        end = at;
    }
    return path.substr(0, end + 1);
}

// The class stores that come with the program: <prefix>/share/vxbxr beside the
// <prefix>/bin an install puts the program in. The build trees copy them to the
// same place relative to their program's folder.
std::wstring BundledClassStoreFolder(std::wstring_view modulePath)
{
    const std::wstring_view programFolder = vx::PathFolder(modulePath);
    if (programFolder.empty()) return {};
    return CollapsePath(vx::JoinPath(programFolder, kBundledFolderFromProgramFolder));
}

// The text in the including library's folder; nothing without a path.
std::wstring BesideIncludingLibrary(std::wstring_view includingPath, std::wstring_view includeText)
{
    return includingPath.empty() ? std::wstring() : vx::PathBeside(includingPath, includeText);
}

} // namespace

bool IsRelativePath(std::wstring_view path)
{
    if (path.empty()) return true;
    if (vx::IsPathSeparator(path.front())) return false;
    // A colon in second place marks a drive, so "C:/x" is not relative even though it starts with
    // no separator.
    return !(path.size() >= 2 && path[1] == L':');
}

std::wstring_view IncludeFileName(std::wstring_view includeText) { return vx::PathFileName(includeText); }

bool IsCompiledStoreName(std::wstring_view fileName)
{
    // The name must be longer than the extension: "core.VXCS" is a compiled store, a bare ".vxcs"
    // is not.
    return fileName.size() > kCompiledExtension.size() &&
           vx::EqualNoCase(fileName.substr(fileName.size() - kCompiledExtension.size()), kCompiledExtension);
}

bool CanOpenForReading(std::wstring_view path)
{
    return vx::IsExistingFile(path) && Succeeded(vx::ProbeFileForReading(path).hr);
}

std::wstring FindReadableFile(std::wstring_view path)
{
    if (path.empty()) return {};
    const std::wstring normal = vx::NormalizeSeparators(path);
    if (CanOpenForReading(normal)) return normal;
    // The path as given comes first; what LookUpFile offers instead counts only if it can be
    // opened as well.
    const std::optional<std::wstring> found = vx::LookUpFile(normal);
    return found && CanOpenForReading(*found) ? *found : std::wstring();
}

std::wstring RunningProgramPath()
{
    std::array<char, 4096> buffer{};
    // readlink writes no terminating null, so the text is taken by the length it returns. A
    // failure gives an empty path.
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return {};
    return vx::Utf8ToWide(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
}

void CVXClassStore::BuildSearchPath(std::wstring_view modulePath, OwnedStringArray& folders)
{
    folders.RemoveAll();
    // Collapsed before the cut, because the cut counts separators and a ".." in the path would
    // shift it to the wrong folder.
    const std::wstring collapsed = CollapsePath(std::wstring(modulePath));
    std::wstring folder(CutAtThirdSeparatorFromEnd(collapsed));
    folder += kSearchFolderTail;
    folders.Add(OwnedString(std::wstring_view(folder)));
    // Searched after the workspace's folder, so that a workspace's own copy of
    // a class store wins; only there when the program came with it.
    const std::wstring bundled = BundledClassStoreFolder(collapsed);
    if (!bundled.empty() && vx::IsExistingFolder(bundled)) folders.Add(OwnedString(std::wstring_view(bundled)));
}

HRESULT CVXClassStore::ResolveIncludePath(std::wstring_view includingPath, std::wstring_view includeText,
                                          std::wstring_view fileName, const OwnedStringArray& searchPath,
                                          std::wstring& out)
{
    // A relative include without an including path gives an empty candidate, which
    // FindReadableFile turns down, so the search goes on to the folders.
    const std::wstring candidate =
        IsRelativePath(includeText) ? BesideIncludingLibrary(includingPath, includeText) : std::wstring(includeText);
    out = FindReadableFile(candidate);
    if (!out.empty()) return S_OK;
    // The folders are searched for the bare file name, so any folder in the include text no longer
    // matters here. Other libraries must be where their include says.
    if (IsCompiledStoreName(fileName)) {
        for (const OwnedString& folder : searchPath) {
            FindFileInFolderTree(folder.view(), fileName, out);
            if (!out.empty()) return S_OK;
        }
    }
    VXComException record;
    return RunMethod(record, [&] {
        ThrowVXComException(record, E_FAIL, L"Could not find library include %s, included from %ls", includeText,
                            includingPath);
    });
}

// A file directly in the folder wins over one further down, and the first subfolder with a match
// ends the search, in the order ListFolder gives. Each call sets out anew, so after a search
// without a match it is empty, whatever it held before.
void CVXClassStore::FindFileInFolderTree(std::wstring_view folder, std::wstring_view fileName, std::wstring& out)
{
    out = FindReadableFile(vx::JoinPath(folder, fileName));
    if (!out.empty()) return;
    std::vector<vx::FolderEntry> entries;
    // A folder that is absent or cannot be listed just holds no match. BuildSearchPath relies on
    // this, as it adds the workspace's folder without checking that it exists.
    if (Failed(vx::ListFolder(folder, entries))) return;
    for (const vx::FolderEntry& entry : entries) {
        if (entry.kind != vx::FolderEntryKind::Folder) continue;
        FindFileInFolderTree(vx::JoinPath(folder, entry.name), fileName, out);
        if (!out.empty()) return;
    }
}
