/*
 * Runs the delete and remove-library commands against a fixture's store, with a scripted prompt in
 * place of the user. Each test scripts an answer where a question is expected, selects an item
 * together with its library, executes the command, then checks four outcomes: the question asked,
 * the calls the pane received, the update hints sent and what the store or saved files still hold.
 * The selected library matters as much as the item, since it decides whether a class or only its
 * extension goes.
 */
#include "workspace/workspacecommandstestsupport.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wscmdstest::CommandsFixture;
using Hints = std::vector<std::pair<int, std::int32_t>>;

class WorkspaceCommandsDelete : public CommandsFixture {};

// Yes removes the item from its library's saved file and from the pane;
// the question names the kind with its word.
TEST_F(WorkspaceCommandsDelete, YesDeletesTheItemFromThePaneAndItsFile)
{
    // One row per deletable kind. The view field lists the pane calls in order, and gone is text
    // that must be absent from the saved root file; its closing quote keeps a longer name from
    // matching.
    struct Case {
        WorkspaceTab tab;
        std::int32_t kind;
        ItemPtr item;
        std::wstring word;
        std::vector<std::string> view;
        std::string gone;
    };
    // These pointers are all looked up before the first deletion, so no row may delete an item
    // that a later row uses. Only the class row expects a diagram rebuild, and the two unit kinds
    // expect a unit tree node to go instead of a list row.
    const std::vector<Case> cases = {
        {WorkspaceTab::Library, 1, Item<CCSClass>(L"Copy of Pump"), L"Class",
         {"RemoveTreeNodes", "DeleteListRow", "RebuildDiagram"}, "Name=\"Copy of Pump\""},
        {WorkspaceTab::Enumerations, 4, Item<CCSEnumeration>(L"Copy of Colour"), L"Enumeration",
         {"RemoveTreeNodes", "DeleteListRow"}, "Name=\"Copy of Colour\""},
        {WorkspaceTab::Associations, 3, Item<CCSAssociation>(L"Feeds"), L"Association",
         {"RemoveTreeNodes", "DeleteListRow"}, "Name=\"Feeds\""},
        {WorkspaceTab::QuantityTypes, 22, Item<CCSUnitSet>(L"SI"), L"Units Set", {"RemoveTreeNodes", "RemoveUomNode"},
         "Name=\"SI\""},
        {WorkspaceTab::QuantityTypes, 21, Item<CCSQuantityType>(L"Depth"), L"Quantity Type",
         {"RemoveTreeNodes", "RemoveUomNode"}, "Name=\"Depth\""},
    };
    for (const Case& c : cases) {
        // The recorders keep adding up across commands. Without clearing them, the second row
        // would find two questions instead of one.
        view.calls.clear();
        prompt.asked.clear();
        hints.clear();
        // The handle has to be taken while the item exists; afterwards it serves to show that it
        // no longer resolves.
        const ItemHandle handle = Store().HandleOf(*ItemBaseOf(c.item));
        prompt.answers = {PromptAnswer::Yes};
        Select(c.tab, c.kind, c.item, root);

        commands.Execute(Cmd::Delete);

        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].text, L"Are you sure that you wish to delete this " + c.word + L" ?");
        EXPECT_EQ(prompt.asked[0].caption, L"Delete " + c.word);
        EXPECT_EQ(view.Names(), c.view) << c.kind;
        EXPECT_EQ(view.calls[0].handle, handle);
        EXPECT_EQ(hints, (Hints{{UpdateHint::ItemsAddedRemoved, c.kind}}));
        EXPECT_EQ(prompt.waitDepth, 0);
        EXPECT_FALSE(Store().Resolve(handle));
        EXPECT_EQ(Saved("Root.vxcl").find(c.gone), std::string::npos) << c.gone;
    }
}

TEST_F(WorkspaceCommandsDelete, NoChangesNothing)
{
    prompt.answers = {PromptAnswer::No};
    Select(WorkspaceTab::Classes, 1, Item<CCSClass>(L"Copy of Pump"), root);

    commands.Execute(Cmd::Delete);

    EXPECT_EQ(prompt.asked.size(), 1u);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(hints.empty());
    EXPECT_NE(Store().FindItem<CCSClass>(L"Copy of Pump"), nullptr);
}

// Deleting the include's extension of a root class leaves the class: only
// the node under the include goes, the row stays.
TEST_F(WorkspaceCommandsDelete, AnExtensionLosesOnlyItsNodeUnderTheLibrary)
{
    CCSClass* valve = Item<CCSClass>(L"Valve");
    prompt.answers = {PromptAnswer::Yes};
    // Selecting the class with the include as its library, not the root, is what limits the
    // deletion to the extension.
    Select(WorkspaceTab::Library, 1, valve, work);

    commands.Execute(Cmd::Delete);

    EXPECT_EQ(view.Names(), (std::vector<std::string>{"RemoveTreeNodeUnder", "RebuildDiagram"}));
    EXPECT_EQ(view.calls[0].handle, Store().HandleOf(*valve));
    EXPECT_EQ(view.calls[0].library, Store().HandleOf(*work));
    EXPECT_EQ(hints, (Hints{{UpdateHint::ItemsAddedRemoved, 1}}));
    EXPECT_EQ(Saved("Work.vxci").find("Valve"), std::string::npos);
    EXPECT_NE(doctest::ReadBytes(folder.File("Root.vxcl")).find("<Class Name=\"Valve\""), std::string::npos);
}

TEST_F(WorkspaceCommandsDelete, RemoveLibraryTakesTheIncludeOutAndRefreshes)
{
    prompt.answers = {PromptAnswer::Yes};
    Select(WorkspaceTab::Library, 0, work, work, root);

    commands.Execute(Cmd::RemoveLibrary);

    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, L"Are you sure that you wish to remove this library ?");
    EXPECT_EQ(prompt.asked[0].caption, L"Remove Library");
    EXPECT_EQ(view.Names(), std::vector<std::string>{"RefreshAll"});
    EXPECT_EQ(hints, (Hints{{UpdateHint::ItemsAddedRemoved, 0}}));
    EXPECT_EQ(Store().FindItem<CCSClass>(L"Motor"), nullptr);
    // Only the removed library's include entry may leave the root's file; the other include stays.
    const std::string saved = Saved("Root.vxcl");
    EXPECT_EQ(saved.find("Work.vxci"), std::string::npos);
    EXPECT_NE(saved.find("Locked.vxci"), std::string::npos);
}

// The root is never removed, whichever command asks.
TEST_F(WorkspaceCommandsDelete, TheRootIsNeverRemoved)
{
    // Two tabs with two commands make four attempts, and none may get as far as asking.
    for (WorkspaceTab tab : {WorkspaceTab::Library, WorkspaceTab::QuantityTypes}) {
        Select(tab, 0, root, root);
        commands.Execute(Cmd::RemoveLibrary);
        commands.Execute(Cmd::Delete);
    }
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(hints.empty());
    EXPECT_EQ(Store().GetLibraries().size(), 5u);
}

// The include went while the question was open: the removal fails, its
// error is shown and the pane and the document stay as they were.
TEST_F(WorkspaceCommandsDelete, AFailedRemovalShowsTheErrorAndChangesNothing)
{
    prompt.answers = {PromptAnswer::Yes};
    // This runs while the question is open, after the selection was made but before the removal.
    // It erases only the root's include entry, so the library's classes, such as Motor, can still
    // be found at the end.
    prompt.whileAsking = [this] { root->Includes.erase(root->Includes.begin()); };
    Select(WorkspaceTab::Library, 0, work, work, root);

    commands.Execute(Cmd::RemoveLibrary);

    EXPECT_EQ(errors.shown, std::vector<std::wstring>{L"Could not find include for selected library"});
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(hints.empty());
    EXPECT_EQ(prompt.waitDepth, 0);
    EXPECT_NE(Store().FindItem<CCSClass>(L"Motor"), nullptr);
}

} // namespace
