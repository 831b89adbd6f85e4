#pragma once

class COMVXClassLibrary;
class IClassStoreHost;

// What a library needs of the class store that owns it: the store's root
// library, whose first revision can close every library of the store, and the
// host that learns of the modified flag (only the document's working store has
// one). The class store implements it.
class ILibraryOwner {
public:
    // The store's first library; null when the store holds none.
    virtual COMVXClassLibrary* GetRootLibrary() const = 0;
    // Null for stores that no document shows.
    virtual IClassStoreHost* GetClassStoreHost() const = 0;

protected:
    ~ILibraryOwner() = default;
};
