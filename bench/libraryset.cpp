/*
 * Collects libraries in memory, then points them at a folder and saves them in the order they were
 * added. Each bare file name is kept at the same index as its library.
 */
#include "bench/libraryset.h"

#include "platform/utf8.h"

COMVXClassLibrary& LibrarySet::AddLibrary(const std::wstring& name, const std::wstring& fileName)
{
    COMVXClassLibrary& library = *libraries_.emplace_back(std::make_unique<COMVXClassLibrary>());
    library.Name = OwnedString(name);
    library.Format = 1;
    library.SetPath(fileName);
    fileNames_.push_back(fileName);
    return library;
}

void LibrarySet::PlaceIn(const std::string& folder)
{
    const std::wstring wideFolder = vx::Utf8ToWide(folder);
    // Built from the bare name, not the current path, so a second call replaces the folder.
    for (std::size_t i = 0; i < libraries_.size(); ++i) libraries_[i]->SetPath(wideFolder + L"/" + fileNames_[i]);
}

HRESULT LibrarySet::Save(ILibraryFileWriter& writer)
{
    for (const auto& library : libraries_) {
        const HRESULT hr = library->Save(writer);
        if (Failed(hr)) return hr;
    }
    return S_OK;
}
