#pragma once

#include "objectmodel/ilibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/hresult.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A root library and its includes, made in memory, before they have files.
class LibrarySet {
public:
    // The library whose file is fileName, appended after the others; the first
    // one made is the root.
    COMVXClassLibrary& AddLibrary(const std::wstring& name, const std::wstring& fileName);

    COMVXClassLibrary& Root() { return *libraries_.front(); }
    const std::vector<std::unique_ptr<COMVXClassLibrary>>& Libraries() const { return libraries_; }

    // Points every library at its file in the folder (UTF-8, without a
    // trailing '/').
    void PlaceIn(const std::string& folder);
    // Writes every library to its file; stops at the first failure and returns it.
    HRESULT Save(ILibraryFileWriter& writer);

private:
    std::vector<std::unique_ptr<COMVXClassLibrary>> libraries_;
    std::vector<std::wstring> fileNames_;
};
