#pragma once

#include "platform/hresult.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What the new library dialog decides, apart from its widgets.

// The status line's texts.
inline constexpr std::wstring_view kNewLibraryNameMissing = L"Please enter a name for the library";
inline constexpr std::wstring_view kNewLibraryFolderMissing = L"Please select a base folder for the library";
inline constexpr std::wstring_view kNewLibrarySavedTo = L"The new Class Library will be saved to:\n    ";
// The class store list's notice when its chooser would have nothing to offer.
inline constexpr std::wstring_view kAllClassStoresIncluded = L"You have included all available Class Stores";
inline constexpr std::wstring_view kNewLibraryCreationFailed = L"Failed to create new library";

// The file a library of the name gets under the base folder: the folder, the
// name as a folder of its own, and the name with ".vxcl" in it. The folder may
// end with '/' or not.
std::wstring NewLibraryFilePath(std::wstring_view folder, std::wstring_view name);

// The status line and whether OK may be pressed, for the texts of the name
// and folder edits.
struct NewLibraryStatus {
    std::wstring text;
    bool okEnabled = false;

    friend bool operator==(const NewLibraryStatus&, const NewLibraryStatus&) = default;
};
NewLibraryStatus NewLibraryStatusOf(std::wstring_view name, std::wstring_view folder);

// The characters a library name refuses: they cannot stand in a file name on
// every system the library travels to, and '.' and '/' would lead the file
// out of its own folder.
bool IsRefusedInLibraryName(wchar_t c);

// The class store the list starts with: "EngineeringModel.vxcs" when it is
// available, else "SystemModel.vxcs", else none (empty).
std::wstring DefaultClassStore(const std::vector<std::wstring>& available);

// What a chooser of the class store list offers: the available names that are
// not in the list, compared without regard to case, except that the listed
// item at keep (an edit's own item) does not count; npos keeps none.
std::vector<std::wstring> ClassStoreCandidates(const std::vector<std::wstring>& available,
                                               const std::vector<std::wstring>& listed, std::size_t keep);

// The question before an existing file is replaced.
std::wstring NewLibraryOverwriteQuestion(std::wstring_view path);
// Something, of whatever kind and permissions, is at the path; a link counts
// even when it leads nowhere.
bool IsNewLibraryPathTaken(std::wstring_view path);

// What OK writes: a library file with the header texts and the class stores
// in the list's order, its folders made first.
struct NewLibraryFields {
    std::wstring name;
    std::wstring folder;
    std::wstring description;
    std::wstring author;
    std::wstring organisation;
    std::vector<std::wstring> classStores;
};
// Writes the library at NewLibraryFilePath; the failure of a step is the
// result, with its error text installed on the thread.
[[nodiscard]] HRESULT CreateNewLibraryFile(const NewLibraryFields& fields);
