#pragma once

#include "platform/hresult.h"

#include <string_view>

class COMVXClassLibrary;

// The step of COMVXClassLibrary::Save that turns the library into its file.
class ILibraryFileWriter {
public:
    // Writes the whole library document to the file at path. The old file is
    // replaced only when every write succeeded; on failure it stays as it was and
    // the result is the failure, with its error text installed as the thread's
    // error info. Writing may complete the library in memory (a primary
    // attribute's empty Multiplicity becomes "1"), hence not const.
    [[nodiscard]] virtual HRESULT WriteLibraryFile(COMVXClassLibrary& library, std::wstring_view path) = 0;

protected:
    ~ILibraryFileWriter() = default;
};
