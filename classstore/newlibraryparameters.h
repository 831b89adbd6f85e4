#pragma once

#include "globalinclude/ownedstringarray.h"

#include <string>

// What the new-library command asks for: the library's Name, the full path of
// its file, its header texts and the file names of the class stores it
// includes, in order.
struct NewLibraryParameters {
    std::wstring Name;
    std::wstring Path;
    std::wstring Comments;
    std::wstring Author;
    std::wstring Company;
    OwnedStringArray ClassStoreNames;
};
