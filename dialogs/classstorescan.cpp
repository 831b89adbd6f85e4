/*
 * Collects compiled class store names by walking each folder depth first into one shared list,
 * then sorts that list.
 */
#include "dialogs/classstorescan.h"

#include "classstore/searchpath.h"
#include "platform/filepath.h"
#include "platform/nocase.h"

#include <algorithm>

namespace {

bool IsListedClassStore(const std::vector<std::wstring>& names, std::wstring_view name)
{
    return std::any_of(names.begin(), names.end(), [name](const std::wstring& n) { return vx::EqualNoCase(n, name); });
}

bool IsClassStoreEntry(std::wstring_view folder, const vx::FolderEntry& entry)
{
    // The name must not be empty, since front() on an empty string is undefined.
    if (entry.name.front() == L'.' || !IsCompiledStoreName(entry.name)) return false;
    if (entry.kind == vx::FolderEntryKind::File) return true;
    return entry.kind == vx::FolderEntryKind::SymbolicLink && vx::IsExistingFile(vx::JoinPath(folder, entry.name));
}

void ScanClassStoreFolder(std::wstring_view folder, std::vector<std::wstring>& names)
{
    std::vector<vx::FolderEntry> entries;
    // A folder that cannot be listed adds nothing, and the scan goes on with the others.
    if (Failed(vx::ListFolder(folder, entries))) return;
    for (const vx::FolderEntry& entry : entries) {
        if (IsClassStoreEntry(folder, entry) && !IsListedClassStore(names, entry.name)) names.push_back(entry.name);
    }
    // A second pass keeps a folder's own files first: with b.vxcs here and B.vxcs in sub folder a,
    // b.vxcs is the spelling kept.
    for (const vx::FolderEntry& entry : entries) {
        if (entry.kind == vx::FolderEntryKind::Folder) ScanClassStoreFolder(vx::JoinPath(folder, entry.name), names);
    }
}

} // namespace

std::vector<std::wstring> ScanClassStores(const OwnedStringArray& folders)
{
    std::vector<std::wstring> names;
    for (const OwnedString& folder : folders) ScanClassStoreFolder(folder.view(), names);
    // No two names are equal without regard to case, so the unstable sort still gives one fixed
    // order.
    std::sort(names.begin(), names.end(),
              [](const std::wstring& a, const std::wstring& b) { return vx::CompareNoCase(a, b) < 0; });
    return names;
}
