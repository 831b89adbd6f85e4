/*
 * Checks which workspace commands are enabled for a selection and where each one goes when
 * executed. Tests set the selection through the fixture, then ask IsEnabled or call Execute, and
 * read the result from the recording view, frame and dialogs, the document's hints or the store.
 * Expected answers depend on the fixture's libraries: a root, a writable include, a read-only one,
 * and a frozen one with a library nested below it. Calls are compared as ordered lists, so an
 * extra call or a changed order fails as much as a missing one.
 */
#include "workspace/workspacecommandstestsupport.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using wscmdstest::CommandsFixture;

// GoogleTest builds a new fixture for each test, so a test may drop the document, swap its reader
// or fill the recorders without affecting the next.
class WorkspaceCommandsTest : public CommandsFixture {
protected:
    // The frame's calls as "service kind".
    std::vector<std::string> FrameCalls() const
    {
        std::vector<std::string> calls;
        for (const auto& call : frame.calls) calls.push_back(call.service + " " + std::to_string(call.kind));
        return calls;
    }
};

// The rules read from the store: which libraries are the root, direct
// includes and read-only, where a class's edits go.
TEST_F(WorkspaceCommandsTest, DeleteAndRenameFollowTheStore)
{
    // One selection with the answers expected for it. The parent is given only for library nodes
    // below the top, and the text in what names the case when a check fails.
    struct Case {
        const char* what;
        WorkspaceTab tab;
        std::int32_t kind;
        ItemPtr item;
        COMVXClassLibrary* library;
        std::optional<COMVXClassLibrary*> parent;
        bool remove;
        bool rename;
    };
    CCSClass* shared = Item<CCSClass>(L"Shared");
    CCSClass* pump = Item<CCSClass>(L"Pump");
    // Removing an include depends on its parent: work, locked and frozen can go because they hang
    // directly under root, while nested, under frozen, cannot. Renaming depends on the library
    // itself, so of these only work allows it. A class can answer differently by place: Shared
    // cannot be deleted from the class list, but can be from the root's node on the library tab.
    const std::vector<Case> cases = {
        {"root", WorkspaceTab::Library, 0, root, root, std::nullopt, false, true},
        {"direct include", WorkspaceTab::Library, 0, work, work, root, true, true},
        {"read-only direct include", WorkspaceTab::Library, 0, locked, locked, root, true, false},
        {"nested include", WorkspaceTab::Library, 0, nested, nested, frozen, false, false},
        {"compiled direct include", WorkspaceTab::Library, 0, frozen, frozen, root, true, false},
        {"class with a read-only definition in the list", WorkspaceTab::Classes, 1, shared, root, std::nullopt, false,
         false},
        {"class whose edits go to the root", WorkspaceTab::Library, 1, shared, root, std::nullopt, true, false},
        {"class only in the read-only include", WorkspaceTab::Library, 1, Item<CCSClass>(L"Frame"), root,
         std::nullopt, false, false},
        {"class in the read-only library's node", WorkspaceTab::Library, 1, pump, locked, std::nullopt, false, true},
        {"writable class in the list", WorkspaceTab::Classes, 1, pump, root, std::nullopt, true, true},
        {"association", WorkspaceTab::Associations, 3, Item<CCSAssociation>(L"Feeds"), root, std::nullopt, true, true},
        {"binding", WorkspaceTab::Library, 13, Store().FindItem<CCSClassViewBinding>(L"V::CV"), root, std::nullopt,
         true, true},
        {"quantity type", WorkspaceTab::QuantityTypes, 21, Item<CCSQuantityType>(L"Depth"), root, std::nullopt, true,
         true},
        {"unit set folder", WorkspaceTab::QuantityTypes, 24, root, root, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        Select(c.tab, c.kind, c.item, c.library, c.parent);
        EXPECT_EQ(commands.IsEnabled(Cmd::Delete), c.remove) << c.what;
        // Delete and RemoveLibrary share one expected value, for items as well as for libraries,
        // so the two commands must agree on every row.
        EXPECT_EQ(commands.IsEnabled(Cmd::RemoveLibrary), c.remove) << c.what;
        EXPECT_EQ(commands.IsEnabled(Cmd::Rename), c.rename) << c.what;
    }
}

// Inserting needs a writable library, so the class folder of locked turns it off. Adding a library
// is offered on the library folder of the root only, not on that of the include work.
TEST_F(WorkspaceCommandsTest, LibraryCommandsFollowTheSelectedLibrary)
{
    Select(WorkspaceTab::Library, 7, root, root);
    EXPECT_TRUE(commands.IsEnabled(Cmd::InsertClassItem));
    Select(WorkspaceTab::Library, 7, locked, locked);
    EXPECT_FALSE(commands.IsEnabled(Cmd::InsertClassItem));
    Select(WorkspaceTab::Library, 11, root, root);
    EXPECT_TRUE(commands.IsEnabled(Cmd::AddLibrary));
    Select(WorkspaceTab::Library, 11, work, work, root);
    EXPECT_FALSE(commands.IsEnabled(Cmd::AddLibrary));
    // The root's own node has no usage to show, though a datasheet migration can still be imported
    // into it.
    Select(WorkspaceTab::Library, 0, root, root);
    EXPECT_FALSE(commands.IsEnabled(Cmd::ShowUsage));
    EXPECT_TRUE(commands.IsEnabled(Cmd::ImportDatasheetMigrationItem));
}

// Without a document nothing is enabled and nothing runs.
TEST_F(WorkspaceCommandsTest, NothingWithoutADocument)
{
    // The fixture has already set a document, so this takes it away again.
    commands.SetDocument(nullptr);
    // With a document this selection enables Delete and Rename, so the missing document is what
    // turns them off here.
    Select(WorkspaceTab::Classes, 1, Item<CCSClass>(L"Pump"), root);
    for (Cmd id : {Cmd::OpenItem, Cmd::Delete, Cmd::InsertClassItem, Cmd::Rename}) {
        EXPECT_FALSE(commands.IsEnabled(id));
        // Execute is called although the command is disabled: it has to hold back by itself and
        // not rely on the caller having asked IsEnabled.
        commands.Execute(id);
    }
    commands.InsertItemOfKind(1);
    commands.DuplicateItem(1, Item<CCSClass>(L"Pump"));
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(frame.calls.empty());
    EXPECT_TRUE(dialogs.itemRequests.empty());
    EXPECT_TRUE(prompt.asked.empty());
}

// Open shows classes, enumerations and views in their forms, other kinds in
// their dialogs; Properties always the dialog; Check and Show Usage go to
// the frame with the selection.
TEST_F(WorkspaceCommandsTest, OpenPropertiesCheckAndUsageReachTheFrame)
{
    struct Case {
        WorkspaceTab tab;
        std::int32_t kind;
        ItemPtr item;
        std::vector<std::string> calls;
    };
    // Each list follows the order in which the commands run below: Open, Properties, Check, Show
    // Usage. Feeds and SI have the dialog call twice because Open and Properties both lead there.
    // The root has three calls and work has four, since Show Usage is disabled for the root. A
    // folder and the compare tab give none.
    const std::vector<Case> cases = {
        {WorkspaceTab::Classes, 1, Item<CCSClass>(L"Pump"),
         {"ShowItemProperties 2", "ShowPropertiesDialog 1", "CheckConstruct 1", "ShowUsage 1"}},
        {WorkspaceTab::Enumerations, 4, Item<CCSEnumeration>(L"Colour"),
         {"ShowItemProperties 19", "ShowPropertiesDialog 4", "CheckConstruct 4", "ShowUsage 4"}},
        {WorkspaceTab::CompositeViews, 5, Item<CCSCompositeView>(L"CV"),
         {"ShowItemProperties 15", "ShowPropertiesDialog 5", "CheckConstruct 5", "ShowUsage 5"}},
        {WorkspaceTab::ClassViews, 6, Item<CCSClassView>(L"V"),
         {"ShowItemProperties 16", "ShowPropertiesDialog 6", "CheckConstruct 6", "ShowUsage 6"}},
        {WorkspaceTab::Associations, 3, Item<CCSAssociation>(L"Feeds"),
         {"ShowPropertiesDialog 3", "ShowPropertiesDialog 3", "CheckConstruct 3", "ShowUsage 3"}},
        {WorkspaceTab::QuantityTypes, 22, Item<CCSUnitSet>(L"SI"),
         {"ShowPropertiesDialog 22", "ShowPropertiesDialog 22", "CheckConstruct 22", "ShowUsage 22"}},
        {WorkspaceTab::Library, 0, root, {"ShowPropertiesDialog 0", "ShowPropertiesDialog 0", "CheckConstruct 0"}},
        {WorkspaceTab::Library, 0, work, {"ShowPropertiesDialog 0", "ShowPropertiesDialog 0", "CheckConstruct 0",
                                          "ShowUsage 0"}},
        {WorkspaceTab::Library, 7, root, {}},
        {WorkspaceTab::CompareLibrary, 0, {}, {}},
    };
    for (const Case& c : cases) {
        // Without this the calls of earlier rows would be counted in the next comparison.
        frame.calls.clear();
        // The selected library is root in every row, so the two library rows of kind 0 differ only
        // in their item.
        Select(c.tab, c.kind, c.item, root);
        for (Cmd id : {Cmd::OpenItem, Cmd::Properties, Cmd::CheckConstruct, Cmd::ShowUsage}) commands.Execute(id);
        EXPECT_EQ(FrameCalls(), c.calls) << c.kind;
        // FrameCalls drops the item, so it is compared here: the frame must get the very item that
        // was selected.
        for (const auto& call : frame.calls) EXPECT_EQ(call.item, c.item) << c.kind;
    }
    EXPECT_TRUE(view.calls.empty());
}

// Both rename commands start the label edit. The third run has a kind but no item, so two calls
// are expected and not three.
TEST_F(WorkspaceCommandsTest, RenameStartsTheLabelEditOfTheSelection)
{
    Select(WorkspaceTab::Classes, 1, Item<CCSClass>(L"Pump"), root);
    commands.Execute(Cmd::Rename);
    commands.Execute(Cmd::RenameByKey);
    Select(WorkspaceTab::Classes, 1, {}, root);
    commands.Execute(Cmd::Rename);
    EXPECT_EQ(view.Names(), (std::vector<std::string>{"StartRename", "StartRename"}));
}

// A class gives two calls in this order: it is added to the diagram, then the diagram tab is
// brought up. The enumeration selected afterwards adds no call.
TEST_F(WorkspaceCommandsTest, ShowInInheritanceViewAddsTheClassToTheDiagram)
{
    CCSClass* pump = Item<CCSClass>(L"Pump");
    Select(WorkspaceTab::Library, 1, pump, root);
    commands.Execute(Cmd::ShowInInheritanceView);
    Select(WorkspaceTab::Library, 4, Item<CCSEnumeration>(L"Colour"), root);
    commands.Execute(Cmd::ShowInInheritanceView);
    ASSERT_EQ(view.Names(), (std::vector<std::string>{"ShowClassInDiagram", "ShowDiagramTab"}));
    // The view is given the class as a store handle, so the comparison goes through HandleOf.
    EXPECT_EQ(view.calls[0].handle, Store().HandleOf(*pump));
}

// A cancelled chooser counts as done and refreshes; a failed add leaves the
// pane as it was.
TEST_F(WorkspaceCommandsTest, AddLibraryRefreshesUnlessTheAddFailed)
{
    // No file is scripted for the first run, which makes it the cancelled chooser.
    Select(WorkspaceTab::Library, 11, root, root);
    commands.Execute(Cmd::AddLibrary);
    EXPECT_EQ(view.Names(), std::vector<std::string>{"RefreshAll"});

    view.calls.clear();
    // The chosen path lies in folders that the test has not created, so the add fails after the
    // chooser returned a file.
    prompt.files = {folder.WideFile("Missing/Deep/Pipes.vxci")};
    prompt.answers = {PromptAnswer::Yes};
    commands.Execute(Cmd::AddLibrary);
    EXPECT_TRUE(view.calls.empty());
    // The five are the fixture's own: Root, Work, Locked, Frozen and Nested. The failed add must
    // not leave a sixth behind.
    EXPECT_EQ(Store().GetLibraries().size(), 5u);
}

// Work is selected below root, so the import must hand work to the reader, not the document's root
// library.
TEST_F(WorkspaceCommandsTest, ImportDatasheetMigrationReadsIntoTheSelectedLibrary)
{
    std::vector<COMVXClassLibrary*> readInto;
    // This reader only notes the library and reports success, so the content of the chosen file
    // plays no part in the result.
    document.SetDatasheetReader([&readInto](std::wstring_view, COMVXClassLibrary& library) {
        readInto.push_back(&library);
        return S_OK;
    });
    prompt.files = {folder.WideFile("Sheet.vxmf")};
    Select(WorkspaceTab::Library, 0, work, work, root);
    commands.Execute(Cmd::ImportDatasheetMigrationItem);
    EXPECT_EQ(readInto, std::vector<COMVXClassLibrary*>{work});
    // A successful import sends exactly one hint, a plain update with kind 0.
    EXPECT_EQ(hints, (std::vector<std::pair<int, std::int32_t>>{{UpdateHint::PlainUpdate, 0}}));
}

} // namespace
