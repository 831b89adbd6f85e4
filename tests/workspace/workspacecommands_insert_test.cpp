/*
 * Runs the insert commands against a real store and checks what they asked the item dialog and
 * which view and frame calls followed. A test queues a dialog answer, sets the selection by hand,
 * runs InsertItemOfKind or Execute, and compares the recorded requests and calls. The answer
 * itself creates the item in the store, as the real dialog would, so it has to be queued before
 * the command runs. The recorders keep adding to their lists, so a test that loops over cases
 * clears them at the start of each round.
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

#include <string>
#include <vector>

namespace {

using wscmdstest::CommandsFixture;

class WorkspaceCommandsInsert : public CommandsFixture {
protected:
    // The item a dialog for a new one makes, as the real dialogs do through
    // the store's New operations.
    ItemHandle Make(std::int32_t kind, const wchar_t* name, COMVXClassLibrary* library)
    {
        CVXClassStore& store = Store();
        switch (kind) {
        case 1: return store.HandleOf(*store.NewClass(name, library));
        case 3: return store.HandleOf(*store.NewAssociation(name, library));
        case 4: return store.HandleOf(*store.NewEnumeration(name, library));
        case 5: return store.HandleOf(*store.NewCompositeView(name, library));
        case 6: return store.HandleOf(*store.NewClassView(name, library));
        // A binding joins two existing views, so this case ignores the name and needs the class
        // view W and the composite view CV in the fixture's libraries. W is used without a null
        // check.
        case 13: {
            CCSClassView* bound = store.FindItem<CCSClassView>(L"W");
            return store.HandleOf(*bound->CreateViewBinding(store.FindItem<CCSCompositeView>(L"CV"), library));
        }
        case 21: return store.HandleOf(*store.NewQuantityType(name, nullptr, library));
        case 22: return store.HandleOf(*store.NewUnitSet(name, library));
        // A kind without a New operation above gets an empty handle.
        default: return {};
        }
    }

    // The next dialog makes the item in the library it was given and is confirmed.
    void AnswerWithNewItem(const wchar_t* name)
    {
        // The lambda keeps the pointer and not a copy of the text, so the name's storage has to
        // live until the command has run.
        dialogs.itemAnswers.push_back([this, name](const ItemDialogRequest& request) {
            // The request carries its library as a handle. Resolving it here puts the item in the
            // library the command asked for, not in one the test chose.
            const LiveItem library = Store().Resolve(request.library);
            return ItemDialogResult{true, Make(request.kind, name, library.library)};
        });
    }

    // Reduces each frame call to its service and kind, such as "ShowItemProperties 2", so that an
    // expected sequence can be written as plain strings. The item of the call is left out.
    std::vector<std::string> FrameCalls() const
    {
        std::vector<std::string> calls;
        for (const auto& call : frame.calls) calls.push_back(call.service + " " + std::to_string(call.kind));
        return calls;
    }
};

// Each kind and its folder make the same kind of item in the selected
// library; the new item gets its node, its row or unit tree node, and its
// form.
TEST_F(WorkspaceCommandsInsert, EachKindMakesItsItemAndShowsIt)
{
    // The kind selected in the tree, the kind the dialog must be asked for, and the view and frame
    // calls expected in order. The first two differ for folders: 7 makes a 1, 14 makes a 13 and 24
    // makes a 22.
    struct Case {
        std::int32_t selected;
        std::int32_t made;
        std::vector<std::string> view;
        std::vector<std::string> frame;
    };
    const std::vector<std::string> row = {"AddTreeNode", "AddListRow"};
    // The number in a frame string is the one passed to ShowItemProperties, which is not the item
    // kind: a new class of kind 1 is shown with 2, a new enumeration of kind 4 with 19.
    const std::vector<Case> cases = {
        {1, 1, {"AddTreeNode", "AddListRow", "ShowClassInDiagram"}, {"ShowItemProperties 2"}},
        {7, 1, {"AddTreeNode", "AddListRow", "ShowClassInDiagram"}, {"ShowItemProperties 2"}},
        {3, 3, row, {}},
        {8, 3, row, {}},
        {4, 4, row, {"ShowItemProperties 19"}},
        {10, 4, row, {"ShowItemProperties 19"}},
        {5, 5, row, {"ShowItemProperties 15"}},
        {9, 5, row, {"ShowItemProperties 15"}},
        {6, 6, row, {"ShowItemProperties 16"}},
        {12, 6, row, {"ShowItemProperties 16"}},
        {14, 13, {"AddTreeNode"}, {}},
        {21, 21, {"AddTreeNode", "AddUomNode"}, {}},
        {23, 21, {"AddTreeNode", "AddUomNode"}, {}},
        {24, 22, {"AddTreeNode", "AddUomNode", "SelectTreeNode"}, {}},
    };
    int made = 0;
    for (const Case& c : cases) {
        view.calls.clear();
        frame.calls.clear();
        dialogs.itemRequests.clear();
        // Items of earlier rounds stay in the store, so each round takes a fresh name: New1, New2
        // and so on. The string lives to the end of the round, which the queued answer relies on.
        const std::wstring name = L"New" + std::to_wstring(++made);
        AnswerWithNewItem(name.c_str());
        // The selected item is root while the selected library is work, so the library check below
        // shows that the new item follows the library and not the item.
        Select(WorkspaceTab::Library, c.selected, root, work);

        commands.InsertItemOfKind(c.selected);

        // This has to stop the test on failure, because the next line indexes the list.
        ASSERT_EQ(dialogs.itemRequests.size(), 1u) << c.selected;
        const ItemDialogRequest& request = dialogs.itemRequests[0];
        EXPECT_EQ(request.kind, c.made);
        // A null item in the request stands for a new item, not one to edit.
        EXPECT_TRUE(request.item.IsNull());
        EXPECT_EQ(request.library, Store().HandleOf(*work));
        EXPECT_EQ(view.Names(), c.view) << c.selected;
        EXPECT_EQ(FrameCalls(), c.frame) << c.selected;
        ASSERT_FALSE(view.calls.empty());
        EXPECT_EQ(view.calls[0].kind, c.made);
        // Bindings are left out because Make gives them no name of the test's choosing.
        if (c.made != 13) {
            EXPECT_EQ(view.calls[0].name, name);
        }
        // The list row or unit tree node must carry the same item as the tree node added first.
        for (const auto& call : view.calls) {
            if (call.what == "AddListRow" || call.what == "AddUomNode") {
                EXPECT_EQ(call.item, view.calls[0].item);
            }
        }
    }
}

// The insert commands pass the selected kind; the new class is in the
// library's saved file.
TEST_F(WorkspaceCommandsInsert, TheInsertCommandMakesTheItemInTheSavedFile)
{
    AnswerWithNewItem(L"Impeller");
    // Work is selected as an include of root, so the class belongs in Work.vxci and not in the
    // root's file.
    Select(WorkspaceTab::Library, 7, work, work, root);

    commands.Execute(Cmd::InsertClassItem);

    EXPECT_NE(Saved("Work.vxci").find("<Class Name=\"Impeller\""), std::string::npos);
    EXPECT_EQ(view.Names(), (std::vector<std::string>{"AddTreeNode", "AddListRow", "ShowClassInDiagram"}));
}

// No answer is queued, so the first dialog counts as cancelled: its request is recorded, but
// nothing reaches the view or the frame.
TEST_F(WorkspaceCommandsInsert, ACancelledDialogOrNoLibraryAddsNothing)
{
    Select(WorkspaceTab::Library, 7, root, root);
    commands.InsertItemOfKind(7);
    EXPECT_EQ(dialogs.itemRequests.size(), 1u);

    // Kind 0 and a null library are turned down before a dialog opens, so the request count stays
    // at the 1 left by the cancelled dialog.
    Select(WorkspaceTab::Library, 0, root, root);
    commands.InsertItemOfKind(0);
    Select(WorkspaceTab::Library, 7, root, nullptr);
    commands.InsertItemOfKind(7);
    EXPECT_EQ(dialogs.itemRequests.size(), 1u);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(frame.calls.empty());
}

// A new quantity type starts from the base of the selected one.
TEST_F(WorkspaceCommandsInsert, QuantityTypePresetIsTheSelectedTypesBase)
{
    struct Case {
        std::int32_t kind;
        ItemPtr selected;
        std::wstring base;
    };
    // Depth yields its base Length, and Length selected itself yields Length again.
    const std::vector<Case> cases = {
        {21, Item<CCSQuantityType>(L"Depth"), L"Length"},
        {21, Item<CCSQuantityType>(L"Length"), L"Length"},
        {23, root, L""},
    };
    for (const Case& c : cases) {
        dialogs.itemRequests.clear();
        Select(WorkspaceTab::QuantityTypes, c.kind, c.selected, root);
        // With no answer queued the dialog is cancelled, so no type is made and only the request
        // matters.
        commands.InsertItemOfKind(c.kind);
        ASSERT_EQ(dialogs.itemRequests.size(), 1u);
        EXPECT_EQ(dialogs.itemRequests[0].baseQuantityType, c.base);
    }
}

// The tree shows the node selected before the unit set dialog again.
TEST_F(WorkspaceCommandsInsert, UnitSetInsertSelectsTheFormerNodeAgain)
{
    view.selectedNode = 42;
    dialogs.itemAnswers.push_back([this](const ItemDialogRequest& request) {
        // The selected node moves from 42 to 7 while the dialog is open, so the 42 expected at the
        // end shows that the command put it back.
        view.selectedNode = 7;
        CCSUnitSet* made = Store().NewUnitSet(L"Imperial", Store().Resolve(request.library).library);
        return ItemDialogResult{true, Store().HandleOf(*made)};
    });
    Select(WorkspaceTab::Library, 24, root, root);
    commands.Execute(Cmd::InsertUnitSetItem);
    EXPECT_EQ(view.selectedNode, 42u);
}

// The request names the selected class as superclass and goes to the selected library. The class
// gets its node and row, but here neither a diagram call nor a form follows.
TEST_F(WorkspaceCommandsInsert, SubclassOfTheSelectedClass)
{
    AnswerWithNewItem(L"Booster");
    Select(WorkspaceTab::Classes, 1, Item<CCSClass>(L"Pump"), root);

    commands.Execute(Cmd::InsertSubclass);

    ASSERT_EQ(dialogs.itemRequests.size(), 1u);
    EXPECT_EQ(dialogs.itemRequests[0].kind, 1);
    EXPECT_EQ(dialogs.itemRequests[0].superclass, L"Pump");
    EXPECT_EQ(dialogs.itemRequests[0].library, Store().HandleOf(*root));
    EXPECT_EQ(view.Names(), (std::vector<std::string>{"AddTreeNode", "AddListRow"}));
    EXPECT_EQ(view.calls[0].name, L"Booster");
    EXPECT_TRUE(frame.calls.empty());
}

// The command has to refuse before it asks for anything, so the log line is the only trace: no
// request and no view call.
TEST_F(WorkspaceCommandsInsert, SubclassInALockedLibraryIsLoggedAndOpensNoDialog)
{
    Select(WorkspaceTab::Library, 1, Item<CCSClass>(L"Frame"), locked);

    commands.Execute(Cmd::InsertSubclass);

    EXPECT_TRUE(log.Contains(L"[3] The selected library is read only so a new class could not be created"));
    EXPECT_TRUE(dialogs.itemRequests.empty());
    EXPECT_TRUE(view.calls.empty());
}

} // namespace
