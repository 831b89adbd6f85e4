#pragma once

#include "shell/itemref.h"

#include <cstdint>
#include <string_view>

class COMVXClassLibrary;
class LibraryDocument;

// The Workspace pane as the main window uses it. The pane itself (library
// tree, item lists, unit tree) plugs in behind this.
class IWorkspacePane {
public:
    // The open document, or null after a close.
    virtual void SetDocument(LibraryDocument* document) = 0;
    virtual void RefreshItem(std::int32_t kind, ItemPtr item) = 0;
    virtual void DuplicateItem(std::int32_t kind, ItemPtr item) = 0;
    // The library selected in the tree, else the root library; null with no store.
    virtual COMVXClassLibrary* GetSelectedLibrary() = 0;
    // Adds the new item's node under its kind's folder of the library's node,
    // expanded, selected and scrolled to.
    virtual void AddLibraryTreeItem(std::int32_t kind, COMVXClassLibrary* library, std::wstring_view name,
                                    ItemPtr item) = 0;

protected:
    ~IWorkspacePane() = default;
};
