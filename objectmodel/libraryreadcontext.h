#pragma once

class COMVXClassLibrary;
class IIncludeLoader;

// What every handler of one library load shares: the library being filled and
// the loader of the includes met on the way (none: the includes are only
// recorded).
struct LibraryReadContext {
    COMVXClassLibrary& library;
    IIncludeLoader* includeLoader = nullptr;
};
