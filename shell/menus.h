#pragma once

#include "shell/menuentry.h"

#include <span>
#include <string_view>

// The menus, toolbars and context menus as lists of command ids.

// View > Toolbars and the toolbars' context menu; it shows the main window's
// own actions.
inline constexpr MenuEntry kToolbarsMenu[] = {
    {Cmd::StandardToolbar}, {Cmd::AttributesToolbar}, kMenuSeparator, {Cmd::Customize}};
static_assert(!HasOwnTexts(kToolbarsMenu), "a menu of the main window's actions shows their texts");

// The Output pane log's context menu.
inline constexpr MenuEntry kOutputLogMenu[] = {{Cmd::Copy, "Copy"}, {Cmd::ClearOutput}};

// A result list's context menu.
inline constexpr MenuEntry kResultListMenu[] = {{Cmd::OpenResultsView}};

// A results view's context menu.
inline constexpr MenuEntry kResultsViewMenu[] = {
    {Cmd::Undo},
    // No key runs Redo.
    {Cmd::Redo, "&Redo"},
    kMenuSeparator,
    {Cmd::Cut},
    {Cmd::Copy},
    {Cmd::Paste},
    kMenuSeparator,
    {Cmd::Find},
    kMenuSeparator,
    {Cmd::Print, "&Print...\tCtrl+P"},
    {Cmd::PrintPreview},
    {Cmd::PrintSetup, "P&rint Setup..."},
};

// The workspace pane's context menus, by the node or list they belong to. Their
// entries show the pane's own texts where they differ from the main menu's.

// Enumeration nodes and the enumeration list.
inline constexpr MenuEntry kWorkspaceEnumerationMenu[] = {
    {Cmd::OpenItem},
    kMenuSeparator,
    {Cmd::InsertEnumerationItem},
    kMenuSeparator,
    {Cmd::Rename},
    {Cmd::Delete, "&Delete"},
    {Cmd::CheckConstruct, "&Check for Errors"},
    {Cmd::ShowUsage, "&Show Usage"},
    kMenuSeparator,
    {Cmd::Cut, "Cut"},
    {Cmd::Copy, "Copy"},
    {Cmd::Paste, "Paste"},
    kMenuSeparator,
    {Cmd::Properties, "Properties..."},
};

// The root library and its folder of included libraries.
inline constexpr MenuEntry kWorkspaceRootLibraryMenu[] = {
    {Cmd::AddLibrary},
    {Cmd::ImportDatasheetMigrationItem},
    kMenuSeparator,
    {Cmd::Rename},
    {Cmd::CheckConstruct, "&Check for Errors"},
    {Cmd::FindAttribute},
    kMenuSeparator,
    {Cmd::Properties, "Properties..."},
};

// Association nodes and the association list.
inline constexpr MenuEntry kWorkspaceAssociationMenu[] = {
    {Cmd::OpenItem},
    kMenuSeparator,
    {Cmd::InsertAssociationItem},
    kMenuSeparator,
    {Cmd::Rename},
    {Cmd::Delete, "&Delete"},
    {Cmd::CheckConstruct, "&Check for Errors"},
    {Cmd::ShowUsage, "&Show Usage"},
    kMenuSeparator,
    {Cmd::Cut, "Cut"},
    {Cmd::Paste, "Paste"},
    kMenuSeparator,
    {Cmd::Properties, "Properties..."},
};

// Class nodes and the class list.
inline constexpr MenuEntry kWorkspaceClassMenu[] = {
    {Cmd::OpenItem},
    kMenuSeparator,
    {Cmd::InsertClassItem},
    {Cmd::InsertSubclass},
    kMenuSeparator,
    {Cmd::Rename},
    {Cmd::Delete, "&Delete"},
    {Cmd::CheckConstruct, "&Check for Errors"},
    {Cmd::ShowUsage, "&Show Usage"},
    {Cmd::ShowInInheritanceView},
    {Cmd::FindAttribute},
    kMenuSeparator,
    {Cmd::Cut, "Cut"},
    {Cmd::Copy, "Copy"},
    {Cmd::Paste, "Paste"},
    kMenuSeparator,
    {Cmd::Properties, "Properties..."},
};

// Class view nodes and the class view list.
inline constexpr MenuEntry kWorkspaceClassViewMenu[] = {
    {Cmd::OpenItem},
    kMenuSeparator,
    {Cmd::InsertClassViewItem},
    {Cmd::SeedNewCompositeView},
    kMenuSeparator,
    {Cmd::Rename},
    {Cmd::Delete, "&Delete"},
    {Cmd::CheckConstruct, "&Check for Errors"},
    {Cmd::ShowUsage, "&Show Usage"},
    {Cmd::FindAttribute},
    kMenuSeparator,
    {Cmd::Cut, "Cut"},
    {Cmd::Copy, "Copy"},
    {Cmd::Paste, "Paste"},
    kMenuSeparator,
    {Cmd::Properties, "Properties..."},
};

// Composite view nodes and the composite view list.
inline constexpr MenuEntry kWorkspaceCompositeViewMenu[] = {
    {Cmd::OpenItem},
    kMenuSeparator,
    {Cmd::InsertCompositeViewItem},
    {Cmd::SeedClassView},
    {Cmd::UpdateSeededClassViews},
    kMenuSeparator,
    {Cmd::Rename},
    {Cmd::Delete, "&Delete"},
    {Cmd::CheckConstruct, "&Check for Errors"},
    {Cmd::ShowUsage, "&Show Usage"},
    {Cmd::FindAttribute},
    kMenuSeparator,
    {Cmd::Cut, "Cut"},
    {Cmd::Copy, "Copy"},
    {Cmd::Paste, "Paste"},
    kMenuSeparator,
    {Cmd::Properties, "Properties..."},
};

// Class view bindings.
inline constexpr MenuEntry kWorkspaceBindingMenu[] = {
    {Cmd::OpenItem},
    kMenuSeparator,
    {Cmd::Delete, "&Delete"},
    kMenuSeparator,
    {Cmd::Properties, "Properties..."},
};

// Quantity types and their folders.
inline constexpr MenuEntry kWorkspaceQuantityTypeMenu[] = {
    {Cmd::OpenItem},
    kMenuSeparator,
    {Cmd::InsertQuantityTypeItem},
    kMenuSeparator,
    {Cmd::Rename},
    {Cmd::Delete, "&Delete"},
    {Cmd::CheckConstruct, "&Check for Errors"},
    {Cmd::ShowUsage, "&Show Usage"},
    kMenuSeparator,
    {Cmd::Properties, "Properties..."},
};

// Unit sets and their folders.
inline constexpr MenuEntry kWorkspaceUnitSetMenu[] = {
    {Cmd::OpenItem},
    kMenuSeparator,
    {Cmd::InsertUnitSetItem},
    kMenuSeparator,
    {Cmd::Rename},
    {Cmd::Delete, "&Delete"},
    kMenuSeparator,
    {Cmd::Properties, "Properties..."},
};

// An included library.
inline constexpr MenuEntry kWorkspaceIncludedLibraryMenu[] = {
    {Cmd::ImportDatasheetMigrationItem},
    {Cmd::Rename},
    {Cmd::RemoveLibrary},
    {Cmd::CheckConstruct, "&Check for Errors"},
    {Cmd::FindAttribute},
    kMenuSeparator,
    {Cmd::Properties, "Properties..."},
};

// The root of the "Compare Library" tab.
inline constexpr MenuEntry kComparisonTreeMenu[] = {
    {Cmd::ComparisonSettings},
    {Cmd::RefreshComparisonResults},
    {Cmd::OpenResultsView},
    kMenuSeparator,
    {Cmd::ClearComparisonResults},
};

// The class inheritance diagram; its commands act on the selected node's class.
inline constexpr MenuEntry kInheritanceViewMenu[] = {
    {Cmd::OpenItem},
    kMenuSeparator,
    {Cmd::InsertClassItem},
    {Cmd::InsertSubclass},
    {Cmd::ShowClass},
    kMenuSeparator,
    {Cmd::Delete, "&Delete\tDel"},
    {Cmd::CheckConstruct, "&Check for Errors\tF7"},
    {Cmd::ShowUsage, "&Show Usage"},
    {Cmd::FindAttribute, "Find Attribute..."},
    kMenuSeparator,
    {Cmd::ExpandLevels},
    {Cmd::Expand},
    {Cmd::Collapse},
    {Cmd::SetRootClass},
    {Cmd::ResetRootClass},
    {Cmd::RefreshDiagram},
};

// The main window's menu bar, toolbars and File > Import; its actions carry
// the table's texts. The window adds the recent files before Exit and the
// open windows after the Window menu's entries. One menu bar serves every
// window, so Help holds the item views' Training and Documentation too.
inline constexpr MenuEntry kFileImportMenu[] = {
    {Cmd::MergeLibrary},
    {Cmd::Import121Library},
    {Cmd::ImportDatasheetMigration},
    {Cmd::ImportMappingFiles},
    kMenuSeparator,
    {Cmd::LoadMappingFiles},
    {Cmd::QueryRouteMapping},
};
static_assert(!HasOwnTexts(kFileImportMenu), "a menu of the main window's actions shows their texts");

// Import, the recent files and Exit follow. Save As is left out: nothing
// reaches it.
inline constexpr MenuEntry kFileMenu[] = {
    {Cmd::New},
    {Cmd::Open},
    {Cmd::Close},
    {Cmd::Save},
    kMenuSeparator,
    {Cmd::PrintSetup},
    {Cmd::Print},
    kMenuSeparator,
    {Cmd::LibraryProperties},
};

inline constexpr MenuEntry kEditMenu[] = {
    {Cmd::Undo},
    {Cmd::Redo},
    kMenuSeparator,
    {Cmd::Cut},
    {Cmd::Copy},
    {Cmd::Paste},
    {Cmd::Delete},
    kMenuSeparator,
    {Cmd::Find},
    {Cmd::FindAttribute},
    {Cmd::FindReplaceAttributeProperty},
    kMenuSeparator,
    {Cmd::Properties},
};

inline constexpr MenuEntry kViewMenu[] = {{Cmd::StatusBar}, {Cmd::Navigation}, {Cmd::Output}};

inline constexpr MenuEntry kInsertMenu[] = {
    {Cmd::InsertLibrary},
    {Cmd::InsertClass},
    {Cmd::InsertAssociation},
    {Cmd::InsertEnumeration},
    {Cmd::InsertCompositeView},
    {Cmd::InsertClassView},
};

inline constexpr MenuEntry kToolsMenu[] = {
    {Cmd::MakeClassStore},
    {Cmd::CheckLibrary},
    {Cmd::CheckConstruct},
    {Cmd::ShowUsage},
    kMenuSeparator,
    {Cmd::Preferences},
};

inline constexpr MenuEntry kWindowMenu[] = {
    {Cmd::Cascade},
    {Cmd::TileHorizontally},
    {Cmd::TileVertically},
    {Cmd::ArrangeIcons},
    kMenuSeparator,
    {Cmd::CloseAllWindows},
    {Cmd::WindowList},
};

inline constexpr MenuEntry kHelpMenu[] = {
    {Cmd::HelpFinder},
    kMenuSeparator,
    {Cmd::Training},
    {Cmd::Documentation},
    {Cmd::ContactingSupport},
    kMenuSeparator,
    {Cmd::About},
};

inline constexpr MenuEntry kStandardToolBar[] = {
    {Cmd::New},        {Cmd::Open},           {Cmd::Save},         kMenuSeparator,
    {Cmd::Cut},        {Cmd::Copy},           {Cmd::Paste},        {Cmd::Delete},         kMenuSeparator,
    {Cmd::Undo},       {Cmd::Redo},           kMenuSeparator,
    {Cmd::Properties}, {Cmd::Find},           kMenuSeparator,
    {Cmd::ShowUsage},  {Cmd::CheckConstruct}, {Cmd::CheckLibrary}, {Cmd::MakeClassStore}, kMenuSeparator,
    {Cmd::HelpFinder},
};

inline constexpr MenuEntry kAttributesToolBar[] = {
    {Cmd::OpenClass},    {Cmd::StopSorting}, kMenuSeparator,
    {Cmd::InsertBefore}, kMenuSeparator,
    {Cmd::MoveUp},       {Cmd::MoveDown},    {Cmd::ExpandAll}, {Cmd::CollapseAll},
};

// A menu of the menu bar: its title and entries; File holds Import and View
// holds Toolbars as submenus after their entries.
struct MainMenu {
    std::string_view title;
    std::span<const MenuEntry> entries;
};

inline constexpr MainMenu kMainMenus[] = {
    {"&File", kFileMenu},   {"&Edit", kEditMenu},     {"&View", kViewMenu}, {"&Insert", kInsertMenu},
    {"&Tools", kToolsMenu}, {"&Window", kWindowMenu}, {"&Help", kHelpMenu},
};

struct NamedMenu {
    std::string_view name;
    std::span<const MenuEntry> entries;
};

// Every list above, for the checks of the command table.
inline constexpr NamedMenu kMenus[] = {
    {"toolbars", kToolbarsMenu},
    {"file", kFileMenu},
    {"file import", kFileImportMenu},
    {"edit", kEditMenu},
    {"view", kViewMenu},
    {"insert", kInsertMenu},
    {"tools", kToolsMenu},
    {"window", kWindowMenu},
    {"help", kHelpMenu},
    {"standard toolbar", kStandardToolBar},
    {"attributes toolbar", kAttributesToolBar},
    {"output log", kOutputLogMenu},
    {"result list", kResultListMenu},
    {"results view", kResultsViewMenu},
    {"workspace enumeration", kWorkspaceEnumerationMenu},
    {"workspace rootlibrary", kWorkspaceRootLibraryMenu},
    {"workspace association", kWorkspaceAssociationMenu},
    {"workspace class", kWorkspaceClassMenu},
    {"workspace classview", kWorkspaceClassViewMenu},
    {"workspace compositeview", kWorkspaceCompositeViewMenu},
    {"workspace binding", kWorkspaceBindingMenu},
    {"workspace quantitytype", kWorkspaceQuantityTypeMenu},
    {"workspace unitset", kWorkspaceUnitSetMenu},
    {"workspace includedlibrary", kWorkspaceIncludedLibraryMenu},
    {"comparison tree", kComparisonTreeMenu},
    {"inheritance view", kInheritanceViewMenu},
};
