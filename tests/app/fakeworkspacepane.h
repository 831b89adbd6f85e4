/*
 * Takes the place of the library tree for code that tells it about documents and items. Documents,
 * item requests and added nodes go into three separate lists, so order is kept within each list
 * but not between them. Questions about the selection get fixed answers, except for the library,
 * which the test chooses.
 */
#pragma once

#include "shell/iworkspacepane.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vxtest {

// The Workspace pane as the main window calls it: every call recorded, and a
// selected library that the test sets.
class FakeWorkspacePane final : public IWorkspacePane {
public:
    // RefreshAll is recorded with kind 0 and no item, and Insert with a kind but no item.
    struct ItemCall {
        std::string what;
        std::int32_t kind = 0;
        ItemPtr item;
    };
    // The name is held as a string of its own, because the call passes only a view of it.
    struct AddedNode {
        std::int32_t kind = 0;
        COMVXClassLibrary* library = nullptr;
        std::wstring name;
        ItemPtr item;
    };

    void SetDocument(LibraryDocument* document) override { documents.push_back(document); }
    void RefreshAll() override { itemCalls.push_back({"RefreshAll", 0, {}}); }
    void RefreshItem(std::int32_t kind, ItemPtr item) override { itemCalls.push_back({"Refresh", kind, item}); }
    void DuplicateItem(std::int32_t kind, ItemPtr item) override { itemCalls.push_back({"Duplicate", kind, item}); }
    COMVXClassLibrary* GetSelectedLibrary() override { return selectedLibrary; }
    void AddLibraryTreeItem(std::int32_t kind, COMVXClassLibrary* library, std::wstring_view name,
                            ItemPtr item) override
    {
        added.push_back({kind, library, std::wstring(name), item});
    }
    // Stays empty even when selectedLibrary is set, so the two do not describe one selection.
    ItemPtr GetSelectedItem() override { return {}; }
    std::int32_t GetSelectedKind() override { return 0; }
    void InsertItemOfKind(std::int32_t kind) override { itemCalls.push_back({"Insert", kind, {}}); }
    bool HandlesCommand(Cmd) const override { return false; }
    bool IsCommandEnabled(Cmd) const override { return false; }
    void ExecuteCommand(Cmd) override {}

    // Not owned, and null stands for no selected library.
    COMVXClassLibrary* selectedLibrary = nullptr;
    std::vector<LibraryDocument*> documents;
    std::vector<ItemCall> itemCalls;
    std::vector<AddedNode> added;
};

} // namespace vxtest
