/*
 * Exercises the functions that decide which workspace commands are enabled for a selection, and
 * the helpers that map kinds and build copy names. Two builders return a WorkspaceRuleState by
 * value; a test changes the fields under study in its own copy, then asks
 * IsWorkspaceCommandEnabled or a predicate such as CanDelete. Most tests walk a table whose last
 * columns hold the expected answers, and stream the kind or command into the message so that a
 * failing row can be found. The tests share no changing state and may run in any order.
 */
#include "app/workspace/commands/workspacerules.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// A writable item selected on a list tab: every item command may run.
WorkspaceRuleState RulesListItem(std::int32_t kind)
{
    // Fields not assigned below, such as itemReadOnly, itemIsRoot and libraryReadOnly, keep what
    // the struct itself gives them, so a test that depends on one sets it.
    WorkspaceRuleState state;
    state.tab = WorkspaceTab::Classes;
    state.kind = kind;
    state.hasItem = true;
    state.hasLibrary = true;
    state.libraryIsRoot = true;
    state.allDefinitionsWritable = true;
    state.editsLibraryWritable = true;
    return state;
}

// A library node of the tree.
WorkspaceRuleState RulesLibraryNode(bool root, bool directInclude, std::optional<bool> parentIsRoot)
{
    WorkspaceRuleState state;
    state.kind = 0;
    state.hasItem = true;
    state.hasLibrary = true;
    // The selected item is the library itself, so one argument has to set both flags.
    state.libraryIsRoot = root;
    state.itemIsRoot = root;
    state.itemDirectInclude = directInclude;
    // Empty means there is no parent library to judge by, as for the root.
    state.parentLibraryIsRoot = parentIsRoot;
    return state;
}

// Open, Properties, Check and Show Usage: items of the store and libraries,
// never folders, attributes, options or units, never without an item, and
// Show Usage not on the root library.
TEST(WorkspaceRules, RuleAEnablesItemsAndLibraries)
{
    const std::vector<Cmd> ruleA = {Cmd::OpenItem, Cmd::Properties, Cmd::CheckConstruct, Cmd::ShowUsage};
    // Walking the whole range also checks the kinds that must stay disabled: kind 2 is not in the
    // set, so all four commands are expected to be off for it.
    for (std::int32_t kind = 0; kind <= 24; ++kind) {
        const bool enabled = std::set<std::int32_t>{0, 1, 3, 4, 5, 6, 13, 21, 22}.count(kind) == 1;
        for (Cmd id : ruleA) {
            EXPECT_EQ(IsWorkspaceCommandEnabled(RulesListItem(kind), id), enabled) << kind << " " << static_cast<int>(id);
            // The copy differs in hasItem alone, so for an enabled kind the refusal can come only
            // from the missing item.
            WorkspaceRuleState none = RulesListItem(kind);
            none.hasItem = false;
            EXPECT_FALSE(IsWorkspaceCommandEnabled(none, id)) << kind;
        }
    }
    // The loop expects Show Usage for kind 0 although RulesListItem sets libraryIsRoot, since it
    // leaves itemIsRoot alone. Here both are set, and of the four commands only Show Usage drops
    // out.
    const WorkspaceRuleState rootLibrary = RulesLibraryNode(true, false, std::nullopt);
    EXPECT_FALSE(IsWorkspaceCommandEnabled(rootLibrary, Cmd::ShowUsage));
    EXPECT_TRUE(IsWorkspaceCommandEnabled(rootLibrary, Cmd::OpenItem));
    EXPECT_TRUE(IsWorkspaceCommandEnabled(rootLibrary, Cmd::Properties));
    EXPECT_TRUE(IsWorkspaceCommandEnabled(rootLibrary, Cmd::CheckConstruct));
    EXPECT_TRUE(IsWorkspaceCommandEnabled(RulesLibraryNode(false, true, true), Cmd::ShowUsage));
}

// For a library node CanDelete, Remove Library and Delete must give the same answer. Being a
// direct include is not enough in the tree: the same library shown under another include has a
// parent that is not the root and is refused.
TEST(WorkspaceRules, RemoveLibraryOnlyForADirectIncludeUnderTheRoot)
{
    struct Case {
        const char* what;
        WorkspaceRuleState state;
        bool enabled;
    };
    // With no parent known, the direct include flag decides alone, and the row expects removal to
    // be allowed.
    WorkspaceRuleState otherTab = RulesLibraryNode(false, true, std::nullopt);
    otherTab.tab = WorkspaceTab::QuantityTypes;
    // A read-only library may still be removed, whereas the rename test refuses kind 0 when
    // itemReadOnly is set.
    WorkspaceRuleState readOnlyInclude = RulesLibraryNode(false, true, true);
    readOnlyInclude.itemReadOnly = true;
    const std::vector<Case> cases = {
        {"root", RulesLibraryNode(true, false, std::nullopt), false},
        {"direct include under the root", RulesLibraryNode(false, true, true), true},
        {"read-only direct include", readOnlyInclude, true},
        {"direct include shown under another include", RulesLibraryNode(false, true, false), false},
        {"nested include", RulesLibraryNode(false, false, false), false},
        {"direct include on another tab", otherTab, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CanDelete(c.state), c.enabled) << c.what;
        EXPECT_EQ(IsWorkspaceCommandEnabled(c.state, Cmd::RemoveLibrary), c.enabled) << c.what;
        EXPECT_EQ(IsWorkspaceCommandEnabled(c.state, Cmd::Delete), c.enabled) << c.what;
    }
}

// Per tab and read-only state: the lists ask every definition, the tree the
// selected library and the library where the item's edits go.
TEST(WorkspaceRules, DeleteByKindTabAndReadOnlyState)
{
    // The three writable flags are set independently, so a row can show which of them its kind and
    // tab obey and which they ignore.
    struct Case {
        std::int32_t kind;
        WorkspaceTab tab;
        bool allWritable;
        bool libraryReadOnly;
        bool editsWritable;
        bool enabled;
    };
    // Kinds 1, 5 and 22 on the Library tab ignore allWritable and need a library that is not
    // read-only and an edits library that is writable: {1, Library, false, false, true} is
    // enabled. Kinds 3 and 13 ask allWritable even there, so {3, Library, true, true, false} is
    // enabled too. Kinds 2, 7, 23 and 24 are refused with everything writable.
    const std::vector<Case> cases = {
        {1, WorkspaceTab::Classes, true, false, true, true},
        {1, WorkspaceTab::Classes, false, false, true, false},
        {1, WorkspaceTab::Library, false, false, true, true},
        {1, WorkspaceTab::Library, true, true, true, false},
        {1, WorkspaceTab::Library, true, false, false, false},
        {4, WorkspaceTab::Enumerations, false, false, true, false},
        {5, WorkspaceTab::Library, false, false, true, true},
        {6, WorkspaceTab::ClassViews, true, true, false, true},
        {21, WorkspaceTab::QuantityTypes, true, false, true, true},
        {22, WorkspaceTab::Library, true, true, true, false},
        {3, WorkspaceTab::Library, true, true, false, true},
        {3, WorkspaceTab::Associations, false, false, true, false},
        {13, WorkspaceTab::Library, true, false, false, true},
        {13, WorkspaceTab::Library, false, false, true, false},
        {2, WorkspaceTab::Library, true, false, true, false},
        {7, WorkspaceTab::Library, true, false, true, false},
        {23, WorkspaceTab::QuantityTypes, true, false, true, false},
        {24, WorkspaceTab::Library, true, false, true, false},
    };
    for (const Case& c : cases) {
        WorkspaceRuleState state = RulesListItem(c.kind);
        state.tab = c.tab;
        state.allDefinitionsWritable = c.allWritable;
        state.libraryReadOnly = c.libraryReadOnly;
        state.editsLibraryWritable = c.editsWritable;
        EXPECT_EQ(CanDelete(state), c.enabled) << c.kind << " on tab " << static_cast<int>(c.tab);
        // The same state is reused with only the item taken away, so rows that were enabled must
        // turn to refused.
        state.hasItem = false;
        EXPECT_FALSE(CanDelete(state)) << c.kind;
    }
    // The item and its writable flags stay set, which leaves the missing library as the one reason
    // to refuse.
    WorkspaceRuleState noLibrary = RulesListItem(1);
    noLibrary.tab = WorkspaceTab::Library;
    noLibrary.hasLibrary = false;
    EXPECT_FALSE(CanDelete(noLibrary));
}

// Kind 0 is judged by itemReadOnly and not by allWritable: its first row is enabled with
// allWritable false, its second refused with allWritable true. The other renamable kinds follow
// allWritable, on a list tab as here. Kinds 2, 7, 11 and 19 are refused although everything is
// writable.
TEST(WorkspaceRules, RenameByKindAndReadOnlyState)
{
    struct Case {
        std::int32_t kind;
        bool allWritable;
        bool itemReadOnly;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {0, false, false, true},  {0, true, true, false},   {1, true, false, true},   {1, false, false, false},
        {3, true, false, true},   {3, false, false, false}, {4, false, false, false}, {5, true, false, true},
        {6, false, false, false}, {13, true, false, true},  {21, true, false, true},  {22, false, false, false},
        {2, true, false, false},  {7, true, false, false},  {11, true, false, false}, {19, true, false, false},
    };
    for (const Case& c : cases) {
        WorkspaceRuleState state = RulesListItem(c.kind);
        state.allDefinitionsWritable = c.allWritable;
        state.itemReadOnly = c.itemReadOnly;
        EXPECT_EQ(CanRename(state), c.enabled) << c.kind;
        // Both rename commands must follow CanRename, so a change to the predicate has to reach
        // them together.
        EXPECT_EQ(IsWorkspaceCommandEnabled(state, Cmd::Rename), c.enabled) << c.kind;
        EXPECT_EQ(IsWorkspaceCommandEnabled(state, Cmd::RenameByKey), c.enabled) << c.kind;
        state.hasItem = false;
        EXPECT_FALSE(CanRename(state)) << c.kind;
    }
}

// Inserts need a library that may be edited, whatever is selected; Insert
// Subclass a class selection.
TEST(WorkspaceRules, InsertsNeedAWritableSelectedLibrary)
{
    const std::vector<Cmd> inserts = {
        Cmd::InsertAssociationItem,   Cmd::InsertEnumerationItem,  Cmd::InsertClassItem,   Cmd::InsertClassViewItem,
        Cmd::InsertCompositeViewItem, Cmd::InsertQuantityTypeItem, Cmd::InsertUnitSetItem,
    };
    // Kind 7 without an item is a selection that offers nothing to act on, which shows that the
    // inserts look at the library only. The two states below are copied from this one and change
    // one field each.
    WorkspaceRuleState writable = RulesListItem(7);
    writable.hasItem = false;
    WorkspaceRuleState readOnly = writable;
    readOnly.libraryReadOnly = true;
    WorkspaceRuleState none = writable;
    none.hasLibrary = false;
    for (Cmd id : inserts) {
        EXPECT_TRUE(IsWorkspaceCommandEnabled(writable, id)) << static_cast<int>(id);
        EXPECT_FALSE(IsWorkspaceCommandEnabled(readOnly, id)) << static_cast<int>(id);
        EXPECT_FALSE(IsWorkspaceCommandEnabled(none, id)) << static_cast<int>(id);
    }
    // Both states have a writable library, so the kind alone makes the difference.
    EXPECT_TRUE(IsWorkspaceCommandEnabled(RulesListItem(1), Cmd::InsertSubclass));
    EXPECT_FALSE(IsWorkspaceCommandEnabled(RulesListItem(7), Cmd::InsertSubclass));
}

TEST(WorkspaceRules, FindAttributeAddLibraryImportAndInheritanceView)
{
    struct Case {
        std::int32_t kind;
        bool hasItem;
        bool libraryIsRoot;
        bool libraryCompiled;
        bool findAttribute;
        bool addLibrary;
        bool importDatasheet;
        bool inheritanceView;
    };
    // Find Attribute needs an item of kind 0, 1, 5 or 6. Add Library needs the root library and
    // kind 0 or 11, with or without an item. The datasheet import needs an item of kind 0 whose
    // library is not compiled: the second and third rows differ only in that flag. The inheritance
    // view needs an item of kind 1.
    const std::vector<Case> cases = {
        {0, true, true, false, true, true, true, false},
        {0, true, false, false, true, false, true, false},
        {0, true, false, true, true, false, false, false},
        {0, false, true, false, false, true, false, false},
        {11, true, true, false, false, true, false, false},
        {11, true, false, false, false, false, false, false},
        {1, true, true, false, true, false, false, true},
        {1, false, true, false, false, false, false, false},
        {5, true, true, false, true, false, false, false},
        {6, true, true, false, true, false, false, false},
        {4, true, true, false, false, false, false, false},
        {7, true, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        WorkspaceRuleState state = RulesListItem(c.kind);
        state.hasItem = c.hasItem;
        state.libraryIsRoot = c.libraryIsRoot;
        state.libraryCompiled = c.libraryCompiled;
        EXPECT_EQ(IsWorkspaceCommandEnabled(state, Cmd::FindAttribute), c.findAttribute) << c.kind;
        EXPECT_EQ(IsWorkspaceCommandEnabled(state, Cmd::AddLibrary), c.addLibrary) << c.kind;
        EXPECT_EQ(IsWorkspaceCommandEnabled(state, Cmd::ImportDatasheetMigrationItem), c.importDatasheet) << c.kind;
        EXPECT_EQ(IsWorkspaceCommandEnabled(state, Cmd::ShowInInheritanceView), c.inheritanceView) << c.kind;
    }
}

// Copy, paste and seeding belong to the tree and the seeder; the frame's find
// and replace has no rule of the pane.
TEST(WorkspaceRules, OnlyTheItemCommandsAreHandled)
{
    // The state used here allows every item command, so a false answer shows that a command
    // outside the set is refused whatever is selected.
    for (Cmd id : {Cmd::Copy, Cmd::Cut, Cmd::Paste, Cmd::FindReplaceAttributeProperty, Cmd::Save}) {
        EXPECT_FALSE(IsWorkspaceItemCommand(id)) << static_cast<int>(id);
        EXPECT_FALSE(IsWorkspaceCommandEnabled(RulesListItem(1), id)) << static_cast<int>(id);
    }
    for (Cmd id : {Cmd::InsertUnitSetItem, Cmd::Delete, Cmd::RemoveLibrary, Cmd::FindAttribute, Cmd::RenameByKey}) {
        EXPECT_TRUE(IsWorkspaceItemCommand(id)) << static_cast<int>(id);
    }
}

TEST(WorkspaceRules, KindsOfInsertOpenAndProperties)
{
    struct Case {
        std::int32_t kind;
        std::optional<std::int32_t> inserted;
        std::optional<std::int32_t> openForm;
        bool properties;
    };
    // A kind that can be inserted answers itself, and others lead to the kind they stand for: 7
    // gives 1 and 23 gives 21. The form kind differs from the item kind, as 4 gives 19. Kinds 3,
    // 13, 21 and 22 have no form kind although Open is enabled for them above, so an enabled Open
    // does not promise one.
    const std::vector<Case> cases = {
        {0, std::nullopt, std::nullopt, true},   {1, 1, 2, true},
        {2, std::nullopt, std::nullopt, false},  {3, 3, std::nullopt, true},
        {4, 4, 19, true},                        {5, 5, 15, true},
        {6, 6, 16, true},                        {7, 1, std::nullopt, false},
        {8, 3, std::nullopt, false},             {9, 5, std::nullopt, false},
        {10, 4, std::nullopt, false},            {11, std::nullopt, std::nullopt, false},
        {12, 6, std::nullopt, false},            {13, 13, std::nullopt, true},
        {14, 13, std::nullopt, false},           {15, std::nullopt, std::nullopt, false},
        {17, std::nullopt, std::nullopt, false}, {19, std::nullopt, std::nullopt, false},
        {20, std::nullopt, std::nullopt, false}, {21, 21, std::nullopt, true},
        {22, 22, std::nullopt, true},            {23, 21, std::nullopt, false},
        {24, 22, std::nullopt, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InsertedKind(c.kind), c.inserted) << c.kind;
        EXPECT_EQ(OpenFormKind(c.kind), c.openForm) << c.kind;
        EXPECT_EQ(HasPropertiesDialog(c.kind), c.properties) << c.kind;
    }
}

// CopyName asks the predicate whether a name is taken and answers the first free one. The plain
// form comes first and numbering starts at 2, so there is no "Copy (1)".
TEST(WorkspaceRules, CopyNamesCountFromTwoPastTakenNames)
{
    struct Case {
        std::set<std::wstring> taken;
        std::wstring name;
    };
    // Gaps are filled: with the plain name and number 3 taken, number 2 is the answer. A taken
    // number does not matter while the plain name is free.
    const std::vector<Case> cases = {
        {{}, L"Copy of Pump"},
        {{L"Copy of Pump"}, L"Copy (2) of Pump"},
        {{L"Copy of Pump", L"Copy (2) of Pump"}, L"Copy (3) of Pump"},
        {{L"Copy (2) of Pump"}, L"Copy of Pump"},
        {{L"Copy of Pump", L"Copy (3) of Pump"}, L"Copy (2) of Pump"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CopyName(L"Pump", [&c](const std::wstring& name) { return c.taken.count(name) == 1; }), c.name);
    }
}

} // namespace
