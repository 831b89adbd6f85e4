#include "classstore/searchpath.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxcomexception.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/errorinfo.h"
#include "platform/filepath.h"
#include "platform/nocase.h"
#include "platform/utf8.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

constexpr std::size_t kExtensionLength = 5;

// An include entry stands for the library whose file name is the last part of
// its text, as the combine finds it: an entry kept with a folder (a class store
// added from below a search folder) names its library too.
bool NamesLibrary(const COMInclude& include, const COMVXClassLibrary& library)
{
    return vx::EqualNoCase(IncludeFileName(include.FileName.view()), library.GetFileName().view());
}

// The absolute path with "." and ".." steps and symbolic links resolved as far
// as the path exists, so that no ".." can lead out of a folder unnoticed.
std::wstring CanonicalPath(std::wstring_view path)
{
    std::error_code error;
    const std::filesystem::path native(vx::ToNativePath(vx::NormalizeSeparators(path)));
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(native, error);
    return vx::Utf8ToWide((error ? native : canonical).string());
}

// The part of the path after the last separator of the stretch in which it
// agrees with the root library's path; a bare file name for a file beside the
// root library.
std::wstring TextBesideRoot(std::wstring_view path, std::wstring_view rootPath)
{
    const std::wstring given = CanonicalPath(path);
    const std::wstring root = CanonicalPath(rootPath);
    const auto differ = std::mismatch(given.begin(), given.end(), root.begin(), root.end()).first;
    const std::wstring_view common(given.data(), static_cast<std::size_t>(differ - given.begin()));
    const std::size_t separator = common.find_last_of(L"/\\");
    return separator == std::wstring_view::npos ? given : given.substr(separator + 1);
}

bool LiesInside(std::wstring_view folder, std::wstring_view path)
{
    std::wstring prefix = CanonicalPath(folder);
    if (prefix.empty() || prefix.back() != L'/') prefix += L'/';
    return CanonicalPath(path).starts_with(prefix);
}

// The include text under which a search folder holds the class store: the
// relative path itself when it leads to a file below the folder, the file name
// when the absolute path names a file directly in the folder.
bool FindOnSearchPath(std::wstring_view path, std::wstring_view fileName, const OwnedStringArray& searchPath,
                      std::wstring& text)
{
    for (const OwnedString& folder : searchPath) {
        if (IsRelativePath(path)) {
            const std::wstring candidate = vx::JoinPath(folder.view(), path);
            if (LiesInside(folder.view(), candidate) && !FindReadableFile(candidate).empty()) {
                text = path;
                return true;
            }
        } else if (CanonicalPath(vx::JoinPath(folder.view(), fileName)) == CanonicalPath(path) &&
                   CanOpenForReading(path)) {
            text = fileName;
            return true;
        }
    }
    return false;
}

// The root reaches a library through one entry: a second entry for the same
// file name would only be written again by every save.
bool HasIncludeNamed(const COMVXClassLibrary& root, std::wstring_view fileName)
{
    return std::any_of(root.Includes.begin(), root.Includes.end(), [&](const auto& include) {
        return vx::EqualNoCase(IncludeFileName(include->FileName.view()), fileName);
    });
}

bool HasSeparator(std::wstring_view text) { return text.find_first_of(L"/\\") != std::wstring_view::npos; }

} // namespace

HRESULT CVXClassStore::AddInclude(std::wstring_view path)
{
    VXComException record;
    return RunMethod(record, [&] {
        const std::wstring_view fileName = IncludeFileName(path);
        if (fileName.empty()) ThrowVXComException(record, E_INVALIDARG, L"The include path %ls names no file", path);
        COMVXClassLibrary& root = *GetRootLibrary();
        if (vx::EqualNoCase(fileName, root.GetFileName().view()) || HasIncludeNamed(root, fileName)) {
            record.hr = S_FALSE;
            return;
        }
        std::wstring libraryText;
        bool found = false;
        record.SetResult(PrepareInclude(path, libraryText, found));
        if (Failed(record.hr)) Rethrow(record);
        COMInclude& include = root.AddInclude();
        include.Library = &root;
        include.FileName.Assign(libraryText.c_str());
        root.SetModifiedByDefinition(true);
        if (found) {
            LoadInclude(root, libraryText);
        } else {
            record.SetResult(CreateIncludeLibrary(libraryText, fileName));
            if (Failed(record.hr)) Rethrow(record);
        }
        Combine();
    });
}

HRESULT CVXClassStore::PrepareInclude(std::wstring_view path, std::wstring& libraryText, bool& found)
{
    VXComException record;
    return RunMethod(record, [&] {
        const std::wstring_view fileName = IncludeFileName(path);
        const bool compiled = IsCompiledStoreName(fileName);
        found = compiled && FindOnSearchPath(path, fileName, searchPath_, libraryText);
        if (found) return;
        const COMVXClassLibrary& root = *GetRootLibrary();
        if (root.GetPath().IsEmpty()) {
            ThrowVXComException(record, E_FAIL,
                                L"Could not add include %ls, as the root Class Library path has not yet been set",
                                fileName);
        }
        libraryText = IsRelativePath(path) ? std::wstring(path) : TextBesideRoot(path, root.GetPath().view());
        if (HasSeparator(libraryText)) {
            ThrowVXComException(record, E_FAIL,
                                L"Cannot add include:\n     %ls\nIncludes must be in the same directory as the root "
                                L"library or on the Class Store search path",
                                path);
        }
        std::wstring resolved;
        found = Succeeded(ResolveIncludePath(root.GetPath().view(), libraryText, fileName, searchPath_, resolved));
        if (found) return;
        if (compiled) {
            ThrowVXComException(record, E_FAIL, L"The include path %ls is not a valid Class Store path", libraryText);
        }
        // A library that is not there yet is made beside the root.
        vx::com::SetErrorInfo(nullptr);
    });
}

HRESULT CVXClassStore::CreateIncludeLibrary(std::wstring_view libraryText, std::wstring_view fileName)
{
    const COMVXClassLibrary& root = *GetRootLibrary();
    COMVXClassLibrary& library = AddLibrary();
    library.SetPath(vx::PathBeside(root.GetPath().view(), libraryText));
    const std::wstring_view name =
        fileName.size() > kExtensionLength ? fileName.substr(0, fileName.size() - kExtensionLength) : fileName;
    library.Name = OwnedString(name);
    library.Format = 1;
    OMLibraryFileWriter writer;
    const HRESULT result = library.Save(writer);
    if (Failed(result)) return result;
    if (library.IsModified()) library.SetModified(false);
    return S_OK;
}

HRESULT CVXClassStore::RemoveInclude(const COMVXClassLibrary* library)
{
    VXComException record;
    return RunMethod(record, [&] {
        COMVXClassLibrary& root = *GetRootLibrary();
        auto& includes = root.Includes;
        const auto at = std::find_if(includes.begin(), includes.end(), [library](const auto& include) {
            return library != nullptr && NamesLibrary(*include, *library);
        });
        if (at == includes.end()) ThrowVXComException(record, E_FAIL, L"Could not find include for selected library");
        includes.erase(at);
        root.SetModifiedByDefinition(true);
        Combine();
    });
}

bool CVXClassStore::IsDirectInclude(const COMVXClassLibrary* library) const
{
    const COMVXClassLibrary* root = GetRootLibrary();
    if (library == nullptr || root == nullptr) return false;
    return std::any_of(root->Includes.begin(), root->Includes.end(),
                       [library](const auto& include) { return NamesLibrary(*include, *library); });
}
