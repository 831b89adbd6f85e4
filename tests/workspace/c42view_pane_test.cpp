/*
 * Runs the inheritance diagram inside the workspace pane and main window and checks how the two
 * work together: document changes, the node menu, the class list and deletion. Tests right-click a
 * node by its position, trigger the menu's action and then compare the drawn classes, the node
 * markers and the pane's selection. Open has to come first, because until then no class is drawn
 * and there is no node to click.
 */
#include "workspace/c42view_fixture.h"
#include "workspace/workspacebarframe.h"

#include "app/workspace/lists/itemlistctrl.h"
#include "shell/itemhandlelookup.h"
#include "app/workspace/workspacetabs.h"
#include "classstore/vxclassstore.h"
#include "shell/ownercontextmenu.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

#include <filesystem>

namespace {

using c42view::CentreOf;
using c42view::DrawnClassesOf;
using c42view::ShownNodeOf;

// The diagram on the workspace pane's "Class Inheritance" tab, in the real
// main window, over a writable copy of a small hierarchy.
class InheritancePaneTest : public ::testing::Test, protected vxtest::WorkspaceBarFrame {
protected:
    // Copies the library so that deleting a class does not touch the fixture. The pane gets a size
    // and is shown because clicks are aimed at node positions in the viewport.
    InheritancePaneTest()
    {
        std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/compare/inheritance/basic/Basic.vxcl",
                                   folder.File("Basic.vxcl"));
        bar->resize(700, 500);
        bar->show();
    }

    // The frame follows the document before it is opened, and the diagram's tab is brought to the
    // front last.
    void Open()
    {
        FollowDocument();
        ASSERT_TRUE(document.Open(folder.WideFile("Basic.vxcl")));
        bar->Tabs().setCurrentIndex(static_cast<int>(WorkspaceTab::ClassInheritance));
    }

    CVXBXRInheritanceView& View()
    {
        QWidget* tab = bar->Tabs().widget(static_cast<int>(WorkspaceTab::ClassInheritance));
        // The cast to a reference throws if the tab holds another kind of widget, so a wrong tab
        // fails at once.
        return dynamic_cast<CVXBXRInheritanceView&>(*tab);
    }

    CVXClassStore& Store() { return document.GetClassStore(); }

    // Right-clicks the class's node and runs the command of its menu.
    void RunFromMenu(const QString& className, Cmd id)
    {
        // CentreOf throws when the class is not drawn, so its parent must be expanded first. The
        // menu is owned here and must outlive the triggered action.
        const std::unique_ptr<QMenu> menu = View().ContextMenuAt(CentreOf(View(), className));
        ASSERT_NE(menu, nullptr);
        QAction* action = OwnerMenuAction(*menu, id);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << static_cast<int>(id);
        action->trigger();
    }
};

TEST_F(InheritancePaneTest, SettingTheDocumentDrawsTheRootAndItsSubclassesAndForgetsTheRoot)
{
    EXPECT_TRUE(DrawnClassesOf(View()).empty());
    Open();
    EXPECT_EQ(DrawnClassesOf(View()), (std::vector<std::string>{"A", "B", "GenericClass"}));

    // With A as the root only A is drawn, as its own subclasses start collapsed.
    RunFromMenu("A", Cmd::SetRootClass);
    EXPECT_EQ(DrawnClassesOf(View()), (std::vector<std::string>{"A"}));
    // Setting the same document again is enough to drop the chosen root.
    bar->SetDocument(&document);
    EXPECT_EQ(DrawnClassesOf(View()), (std::vector<std::string>{"A", "B", "GenericClass"}));

    bar->SetDocument(nullptr);
    EXPECT_TRUE(DrawnClassesOf(View()).empty());
    EXPECT_FALSE(bar->IsCommandEnabled(Cmd::Expand));
}

TEST_F(InheritancePaneTest, TheMenuActsOnTheClassOfTheRightClickedNode)
{
    Open();
    // Asking for the menu already selects B in the pane, which is checked before any command runs.
    const std::unique_ptr<QMenu> menu = View().ContextMenuAt(CentreOf(View(), "B"));
    ASSERT_NE(menu, nullptr);
    const ItemHandle b = Store().HandleOf(*Store().FindClass(L"B"));
    EXPECT_EQ(bar->SelectedItem(), WorkspaceItemOf(Store(), b));
    EXPECT_EQ(bar->SelectedKind(), 1);

    QAction* findAttribute = OwnerMenuAction(*menu, Cmd::FindAttribute);
    ASSERT_NE(findAttribute, nullptr);
    findAttribute->trigger();
    ASSERT_EQ(dialogs.findAttributeRequests.size(), 1u);
    EXPECT_EQ(dialogs.findAttributeRequests[0].item, b);

    RunFromMenu("B", Cmd::Expand);
    // Opening drew only the root and its direct subclasses, so Both appears through this
    // expansion.
    EXPECT_EQ(DrawnClassesOf(View()), (std::vector<std::string>{"A", "B", "Both", "GenericClass"}));
    EXPECT_EQ(ShownNodeOf(View(), "B").Marker(), NodeMarker::Expanded);
}

TEST_F(InheritancePaneTest, ShowInInheritanceViewDrawsTheListsClassAndBringsTheDiagramForward)
{
    Open();
    ItemListCtrl& classes = bar->List(WorkspaceTab::Classes);
    // Starts from the class list, so that the change back to the diagram's tab can be seen.
    bar->Tabs().setCurrentIndex(static_cast<int>(WorkspaceTab::Classes));
    // By default match looks for texts that start with the given one and stops at the first hit,
    // so at most one index comes back.
    const QModelIndexList both = classes.model()->match(classes.model()->index(0, 0), Qt::DisplayRole, "Both");
    ASSERT_EQ(both.size(), 1);
    classes.setCurrentIndex(both.front());
    bar->Execute(Cmd::ShowInInheritanceView);
    EXPECT_EQ(bar->Tabs().currentIndex(), static_cast<int>(WorkspaceTab::ClassInheritance));
    // Both was not drawn after opening, so the command has to expand the diagram down to it.
    EXPECT_EQ(DrawnClassesOf(View()), (std::vector<std::string>{"A", "B", "Both", "GenericClass"}));
}

TEST_F(InheritancePaneTest, DeletingAClassFromTheDiagramRedrawsTheShownClasses)
{
    Open();
    // Both is drawn only below an expanded parent and could not be clicked otherwise.
    RunFromMenu("A", Cmd::Expand);
    // The answer is queued first, since Delete asks for confirmation while it runs.
    prompt.answers.push_back(PromptAnswer::Yes);
    RunFromMenu("Both", Cmd::Delete);
    EXPECT_EQ(Store().FindClass(L"Both"), nullptr);
    EXPECT_EQ(DrawnClassesOf(View()), (std::vector<std::string>{"A", "B", "GenericClass"}));
    EXPECT_EQ(ShownNodeOf(View(), "A").Marker(), NodeMarker::None) << "A has no subclass left";
    EXPECT_EQ(ShownNodeOf(View(), "GenericClass").Marker(), NodeMarker::Collapsed) << "redrawn all collapsed";
    // The deleted class was the selected one, so the pane must be left with no selection.
    EXPECT_TRUE(bar->SelectedItem() == ItemPtr{});
}

} // namespace
