#pragma once

#include <string_view>

class COMVXClassLibrary;

// Loads the library that an "Include" element names, at the end of that
// element, while the including file is still being read. The class store
// implements it: it finds the file on its search path, loads it as a library of
// its own and reports every failure itself, so the including library's load
// goes on whatever happens to the include.
class IIncludeLoader {
public:
    // fileName is the include's file name without its folder, never empty.
    virtual void LoadInclude(COMVXClassLibrary& includingLibrary, std::wstring_view fileName) = 0;

protected:
    ~IIncludeLoader() = default;
};
