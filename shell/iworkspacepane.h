#pragma once

#include "shell/cmd.h"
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
    // Refills every tab from the store, on the document's plain update.
    virtual void RefreshAll() = 0;
    virtual void RefreshItem(std::int32_t kind, ItemPtr item) = 0;
    virtual void DuplicateItem(std::int32_t kind, ItemPtr item) = 0;
    // The library selected in the tree, else the root library; null with no store.
    virtual COMVXClassLibrary* GetSelectedLibrary() = 0;
    // Adds the new item's node under its kind's folder of the library's node,
    // expanded, selected and scrolled to.
    virtual void AddLibraryTreeItem(std::int32_t kind, COMVXClassLibrary* library, std::wstring_view name,
                                    ItemPtr item) = 0;

    // What the main window's Edit, Insert and Tools commands act on.
    virtual ItemPtr GetSelectedItem() = 0;
    // The selection's item kind; 0 with none.
    virtual std::int32_t GetSelectedKind() = 0;
    // Creates an item of the kind (or of a folder's items) through its
    // properties dialog in the selected library.
    virtual void InsertItemOfKind(std::int32_t kind) = 0;
    // The pane's own commands (delete, rename, properties, cut, copy, paste,
    // the inserts ...): whether it takes the id, its enable rule now, and
    // running it, which checks the rule again.
    virtual bool HandlesCommand(Cmd id) const = 0;
    virtual bool IsCommandEnabled(Cmd id) const = 0;
    virtual void ExecuteCommand(Cmd id) = 0;

protected:
    ~IWorkspacePane() = default;
};
