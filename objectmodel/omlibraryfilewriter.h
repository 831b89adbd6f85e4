#pragma once

#include "objectmodel/ilibraryfilewriter.h"

// Writes a library to its file in the library file format through the XML file
// writer, which replaces the old file only when every write succeeded.
class OMLibraryFileWriter final : public ILibraryFileWriter {
public:
    HRESULT WriteLibraryFile(COMVXClassLibrary& library, std::wstring_view path) override;
};
