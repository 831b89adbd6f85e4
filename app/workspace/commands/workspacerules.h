#pragma once

#include "app/workspace/iworkspaceselection.h"
#include "shell/cmd.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the enable rules of the pane's item commands read of the selection,
// gathered once per update so that each rule is a plain function of it.
struct WorkspaceRuleState {
    WorkspaceTab tab = WorkspaceTab::Library;
    std::int32_t kind = 0;
    bool hasItem = false;

    // The selected library: the tree node's on the library tab, else the root.
    bool hasLibrary = false;
    bool libraryReadOnly = false;
    bool libraryIsRoot = false;
    bool libraryCompiled = false;

    // The selected item when it is a library (kind 0).
    bool itemIsRoot = false;
    bool itemReadOnly = false;
    bool itemDirectInclude = false;
    // On the library tab, whether the library of the node above the selected
    // library node is the root; none for the top node and on other tabs.
    std::optional<bool> parentLibraryIsRoot;

    // The selected item of the store: none of its definitions lies in a
    // library that may not be edited, and the library its edits go to (the
    // first definition outside the compiled class stores, moving on past
    // read-only files; the root without one) may be edited.
    bool allDefinitionsWritable = false;
    bool editsLibraryWritable = false;
};

// The ids whose rule and action the item commands own.
bool IsWorkspaceItemCommand(Cmd id);
// The enable state of one of those ids; false for any other.
bool IsWorkspaceCommandEnabled(const WorkspaceRuleState& state, Cmd id);

// Open, Properties, Check for Errors and Show Usage.
bool RuleA(const WorkspaceRuleState& state, Cmd id);
// Delete and Remove Library.
bool CanDelete(const WorkspaceRuleState& state);
bool CanRename(const WorkspaceRuleState& state);
// Every Insert of a kind.
bool CanInsert(const WorkspaceRuleState& state);
bool CanFindAttribute(const WorkspaceRuleState& state);
bool CanAddLibrary(const WorkspaceRuleState& state);
bool CanImportDatasheetMigration(const WorkspaceRuleState& state);

// The kind of item an insert on a node or row of the kind makes (a folder
// makes its contents); none where nothing can be inserted.
std::optional<std::int32_t> InsertedKind(std::int32_t selectedKind);
// The kind under which Open shows an item in its form (a class as its
// attributes); none for the kinds that Open shows in their properties dialog.
std::optional<std::int32_t> OpenFormKind(std::int32_t kind);
// The kinds with a properties dialog, the library's sheet among them.
bool HasPropertiesDialog(std::int32_t kind);
// The kinds that have a row in one of the five item lists.
bool HasListRow(std::int32_t kind);

// "Copy of <name>", else "Copy (n) of <name>" with the first n from 2 up that
// no item holds.
std::wstring CopyName(std::wstring_view name, const std::function<bool(const std::wstring&)>& taken);
