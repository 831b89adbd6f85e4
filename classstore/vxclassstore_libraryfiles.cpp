/*
 * Tells whether a path leads to the file of a library in the store, counting the custom UOM
 * library, which is held apart from libraries_.
 */
#include "classstore/vxclassstore.h"

#include "objectmodel/omvxclasslibrary.h"
#include "platform/filepath.h"

#include <filesystem>
#include <system_error>

namespace {

bool IsSameFile(std::wstring_view path, const OwnedString& libraryPath)
{
    if (libraryPath.IsEmpty()) return false;
    if (path == libraryPath.view()) return true;
    std::error_code failed;
    // Catches different spellings of one file. With an error code, equivalent returns false
    // instead of throwing, for instance when neither file exists.
    return std::filesystem::equivalent(vx::ToNativePath(path), vx::ToNativePath(libraryPath.view()), failed);
}

} // namespace

bool CVXClassStore::IsLibraryOfStore(std::wstring_view path) const
{
    for (const auto& library : libraries_) {
        if (IsSameFile(path, library->GetPath())) return true;
    }
    return customUOMLibrary_ != nullptr && IsSameFile(path, customUOMLibrary_->GetPath());
}
