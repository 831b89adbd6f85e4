#pragma once

#include "globalinclude/ivxxmlwriter.h"
#include "objectmodel/ilibraryfilewriter.h"

// Writes a library to its file in the library file format through the XML file
// writer, which replaces the old file only when every write succeeded.
class OMLibraryFileWriter final : public ILibraryFileWriter {
public:
    [[nodiscard]] HRESULT WriteLibraryFile(COMVXClassLibrary& library, std::wstring_view path) override;
};

// The library's whole document through a writer with its file open, closed at
// the end; the first failure is the result and leaves the old file as it was.
[[nodiscard]] HRESULT WriteLibraryDocument(COMVXClassLibrary& library, ivxXMLFileWriter& writer);
