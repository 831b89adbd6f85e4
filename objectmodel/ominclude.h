#pragma once

#include "globalinclude/ownedstring.h"

class COMVXClassLibrary;

// One include entry of a library's header.
class COMInclude {
public:
    COMInclude() = default;
    explicit COMInclude(COMVXClassLibrary* library) : Library(library) {}

    // The library whose header holds the entry, not owned; set when the class
    // store adds an include, left null by the reader.
    COMVXClassLibrary* Library = nullptr;
    // The included file's name without its folder.
    OwnedString FileName;
};
