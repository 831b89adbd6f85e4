/*
 * Chooses the library of the target store that receives what comes from a given source library.
 * GetImportTargetLibrary settles the cases that go to the root and leaves the rest to
 * LibraryForSource, which creates a library when neither name nor file name finds one. Creation
 * touches the owned libraries, the precedence list and the root's includes together. The new
 * library carries the source's Name, so later items from the same source library find it again.
 */
#include "import/importtargetlibrary.h"

#include "classstore/stringequal.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/ominclude.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/filepath.h"
#include "platform/nocase.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// With regard to case: two libraries whose Names differ in case alone are
// different libraries to the import.
COMVXClassLibrary* FindOwnedByName(const CVXClassStore& store, const OwnedString& name)
{
    for (const auto& library : store.GetLibraries()) {
        if (StringEqual(library->Name.c_str(), name.c_str())) return library.get();
    }
    return nullptr;
}

COMVXClassLibrary* FindOwnedByFileName(const CVXClassStore& store, std::wstring_view fileName)
{
    for (const auto& library : store.GetLibraries()) {
        if (vx::EqualNoCase(library->GetFileName().view(), fileName)) return library.get();
    }
    return nullptr;
}

// The path names an owned library's file, or a file on disk in any case of
// its name, as the include lookup would find it.
bool IsPathTaken(const CVXClassStore& store, std::wstring_view path)
{
    // The store is asked as well as the disk, because a library created during the import may not
    // have been written yet. Its folder is not compared, so a file name in use by an owned library
    // elsewhere counts as taken too.
    return FindOwnedByFileName(store, vx::PathFileName(path)) != nullptr || vx::LookUpFile(path).has_value();
}

// "<folder>/<stem>_<n><extension>" with the first n from 1 that is free.
std::wstring FreeNumberedPath(const CVXClassStore& store, std::wstring_view path)
{
    const std::wstring_view folder = vx::PathFolder(path);
    const std::wstring_view fileName = vx::PathFileName(path);
    // The last dot splits the name: "plant.v2.xml" gives the stem "plant.v2" and first tries
    // "plant.v2_1.xml". Without a dot the number goes at the end.
    const std::size_t dot = fileName.rfind(L'.');
    const std::wstring_view stem = dot == std::wstring_view::npos ? fileName : fileName.substr(0, dot);
    const std::wstring_view extension = dot == std::wstring_view::npos ? std::wstring_view() : fileName.substr(dot);
    for (std::uint32_t n = 1;; ++n) {
        const std::wstring name = std::wstring(stem) + L'_' + std::to_wstring(n) + std::wstring(extension);
        std::wstring candidate = vx::JoinPath(folder, name);
        if (!IsPathTaken(store, candidate)) return candidate;
    }
}

void RenumberPrecedence(std::vector<COMVXClassLibrary*>& list)
{
    // PrecedenceIndex repeats the position in the list, so an insertion has to be followed by this
    // for all libraries behind it.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->PrecedenceIndex = static_cast<std::int32_t>(i);
}

COMVXClassLibrary& CreateImportLibrary(CVXClassStore& store, const COMVXClassLibrary& source, std::wstring_view path)
{
    COMVXClassLibrary& root = *store.GetRootLibrary();
    COMVXClassLibrary& library = store.InsertLibrary(1);
    library.Format = 1;
    library.Name = source.Name;
    library.SetPath(path);
    std::vector<COMVXClassLibrary*>& precedence = store.GetPrecedenceList();
    // The smaller of 1 and the size keeps the position in range: an empty list takes the library
    // at 0, a list of three takes it at 1, right behind its first entry.
    precedence.insert(precedence.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(1, precedence.size())),
                      &library);
    RenumberPrecedence(precedence);
    COMInclude& include = root.AddInclude();
    // Library is the one that holds the include; the included library is given by FileName.
    include.Library = &root;
    include.FileName = library.GetFileName();
    root.SetModifiedByDefinition(true);
    return library;
}

COMVXClassLibrary& LibraryForSource(CVXClassStore& store, const COMVXClassLibrary& source)
{
    // The Name decides first, even when another owned library has the source's file name.
    if (COMVXClassLibrary* named = FindOwnedByName(store, source.Name)) return *named;
    if (COMVXClassLibrary* sameFile = FindOwnedByFileName(store, source.GetFileName().view())) return *sameFile;
    std::wstring path = vx::JoinPath(store.GetRootLibrary()->GetFolder(), source.GetFileName().view());
    // No owned library has this file name at this point, so a file found here does not belong to
    // the store and must not be overwritten.
    if (const std::optional<std::wstring> existing = vx::LookUpFile(path)) {
        path = FreeNumberedPath(store, path);
        CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, kImportLibraryFileTaken, *existing, source.Name,
                                            path);
    }
    return CreateImportLibrary(store, source, path);
}

} // namespace

COMVXClassLibrary* GetImportTargetLibrary(CVXClassStore& target, const COMVXClassLibrary& source)
{
    COMVXClassLibrary* root = target.GetRootLibrary();
    if (root == nullptr) return nullptr;
    // A source library without a file name gives no name to a new file.
    const bool toRoot = source.IsRoot() || source.Compiled || source.GetFileName().IsEmpty();
    COMVXClassLibrary* chosen = toRoot ? root : &LibraryForSource(target, source);
    // The root is not tested in turn, so the result can still be read-only.
    if (chosen->IsReadOnly()) chosen = root;
    chosen->SetModifiedByDefinition(true);
    return chosen;
}
