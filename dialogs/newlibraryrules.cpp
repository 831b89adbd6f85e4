/*
 * Holds the new library dialog's decisions without any widgets: the file's path, the status text,
 * the store choices and the creation call. The status line, the overwrite check and the created
 * file all take their path from NewLibraryFilePath, so they agree on one place.
 */
#include "dialogs/newlibraryrules.h"

#include "classstore/newlibraryparameters.h"
#include "classstore/vxclassstore.h"
#include "platform/filepath.h"
#include "platform/format.h"
#include "platform/nocase.h"

#include <sys/stat.h>

#include <algorithm>

namespace {

// The name becomes both a folder and a file stem, so a slash in it would add a folder level.
constexpr std::wstring_view kRefusedInLibraryName = L"\"./:<>\\|";
constexpr wchar_t kPreferredClassStore[] = L"EngineeringModel.vxcs";
constexpr wchar_t kFallbackClassStore[] = L"SystemModel.vxcs";

bool NewLibraryNamesHold(const std::vector<std::wstring>& names, std::wstring_view name)
{
    return std::any_of(names.begin(), names.end(), [name](const std::wstring& n) { return vx::EqualNoCase(n, name); });
}

} // namespace

// The library gets a folder of its own name: "/data" and "Pumps" give "/data/Pumps/Pumps.vxcl". A
// slash already ending the folder is not doubled.
std::wstring NewLibraryFilePath(std::wstring_view folder, std::wstring_view name)
{
    std::wstring path(folder);
    if (path.empty() || path.back() != L'/') path += L'/';
    path.append(name).append(L"/").append(name).append(L".vxcl");
    return path;
}

NewLibraryStatus NewLibraryStatusOf(std::wstring_view name, std::wstring_view folder)
{
    // The name is tested first, so with both fields empty the message asks for the name.
    if (name.empty()) return {std::wstring(kNewLibraryNameMissing), false};
    if (folder.empty()) return {std::wstring(kNewLibraryFolderMissing), false};
    return {std::wstring(kNewLibrarySavedTo) + NewLibraryFilePath(folder, name), true};
}

bool IsRefusedInLibraryName(wchar_t c)
{
    return kRefusedInLibraryName.find(c) != std::wstring_view::npos;
}

std::wstring DefaultClassStore(const std::vector<std::wstring>& available)
{
    for (const wchar_t* name : {kPreferredClassStore, kFallbackClassStore}) {
        // The match ignores case, and the constant's spelling is returned, not the one in the
        // list.
        if (NewLibraryNamesHold(available, name)) return name;
    }
    return {};
}

// Leaves out stores already listed, except the one at index keep, which an edited row may hold on
// to. With A, B, C available, A, B listed and keep 1, the result is B, C. An index past the end
// keeps none.
std::vector<std::wstring> ClassStoreCandidates(const std::vector<std::wstring>& available,
                                               const std::vector<std::wstring>& listed, std::size_t keep)
{
    std::vector<std::wstring> others;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (i != keep) others.push_back(listed[i]);
    }
    std::vector<std::wstring> candidates;
    for (const std::wstring& name : available) {
        if (!NewLibraryNamesHold(others, name)) candidates.push_back(name);
    }
    return candidates;
}

std::wstring NewLibraryOverwriteQuestion(std::wstring_view path)
{
    return vx::Format(L"The file %ls already exists.\nDo you want to overwrite it?", path);
}

bool IsNewLibraryPathTaken(std::wstring_view path)
{
    struct stat info {};
    // lstat does not follow a final symbolic link, so a dangling link counts as taken too.
    return ::lstat(vx::ToNativePath(path).c_str(), &info) == 0;
}

// Makes no checks of its own; the caller has to validate the fields and settle overwriting first.
HRESULT CreateNewLibraryFile(const NewLibraryFields& fields)
{
    NewLibraryParameters parameters;
    parameters.Name = fields.name;
    parameters.Path = NewLibraryFilePath(fields.folder, fields.name);
    parameters.Comments = fields.description;
    parameters.Author = fields.author;
    parameters.Company = fields.organisation;
    for (const std::wstring& store : fields.classStores) parameters.ClassStoreNames.Add(OwnedString(store));
    return CVXClassStore::CreateLibraryFile(parameters);
}
