#include "workspace/workspacebarframe.h"

#include "app/workspace/lists/itemlistctrl.h"
#include "app/workspace/librarytree/librarytree.h"
#include "app/workspace/unittree/uomtree.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omvxclasslibrary.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The pane in the real main window, on the plant libraries: the root, a
// read-only include and a compiled class store, copied into a temporary
// folder so that edits may save.
class WorkspaceBarTest : public ::testing::Test, protected vxtest::WorkspaceBarFrame {
protected:
    WorkspaceBarTest()
    {
        for (const char* name : {"Plant.vxcl", "Equipment.vxci", "Instruments.vxci", "ProcessBase.vxcs"}) {
            std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/libraries/" + name, folder.File(name));
        }
        std::filesystem::permissions(folder.File("Equipment.vxci"), std::filesystem::perms::owner_read |
                                                                         std::filesystem::perms::group_read |
                                                                         std::filesystem::perms::others_read);
        bar->SetActivateLibraryView([this] { ++activations; });
    }

    void Open()
    {
        FollowDocument();
        ASSERT_TRUE(document.Open(folder.WideFile("Plant.vxcl")));
    }

    CVXClassStore& Store() { return document.GetClassStore(); }

    static std::vector<std::string> Children(const QTreeWidgetItem& node)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < node.childCount(); ++i) texts.push_back(node.child(i)->text(0).toStdString());
        return texts;
    }

    static std::vector<std::string> Column0(const QAbstractItemView& view)
    {
        std::vector<std::string> texts;
        const QAbstractItemModel& model = *view.model();
        for (int row = 0; row < model.rowCount(); ++row) {
            texts.push_back(model.index(row, 0).data().toString().toStdString());
        }
        return texts;
    }

    QTreeWidgetItem* FindNode(const QString& text) const
    {
        const QList<QTreeWidgetItem*> found =
            bar->Tree().findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    // The main window shown and active, so that keys go to the focused control.
    void ShowActive()
    {
        frame.resize(900, 700);
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    }

    // The tree's node at the path of texts from the top.
    QTreeWidgetItem* NodeAt(const std::vector<QString>& path) const
    {
        QTreeWidgetItem* node = nullptr;
        for (const QString& text : path) {
            QTreeWidgetItem* next = nullptr;
            const int count = node != nullptr ? node->childCount() : bar->Tree().topLevelItemCount();
            for (int at = 0; at < count && next == nullptr; ++at) {
                QTreeWidgetItem* child = node != nullptr ? node->child(at) : bar->Tree().topLevelItem(at);
                if (child->text(0) == text) next = child;
            }
            if (next == nullptr) return nullptr;
            node = next;
        }
        return node;
    }

    // The middle of the node's row as far as the tree shows it: a row as wide
    // as the longest name reaches past a narrow tree's edge.
    QPoint Centre(QTreeWidgetItem* node)
    {
        bar->Tree().scrollToItem(node);
        return (bar->Tree().visualItemRect(node) & bar->Tree().viewport()->rect()).center();
    }

    int activations = 0;
};

// What a drag started by the mouse carried off: the actions it offered and
// its data.
struct StartedDrag {
    Qt::DropActions offered;
    std::unique_ptr<QMimeData> data = std::make_unique<QMimeData>();
};

// The node dragged with the mouse as a user drags it. Offscreen the
// platform's drag loop ends at once, leaving the drag to be freed later, so
// what it carried can still be read.
std::optional<StartedDrag> DragWithTheMouse(QTreeWidget& tree, QPoint from)
{
    QWidget* viewport = tree.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    // The view goes into its dragging state on one move and starts the drag
    // on the next, once it is far enough away.
    QTest::mouseMove(viewport, from + QPoint(0, 1));
    QTest::mouseMove(viewport, from + QPoint(0, 3 * QApplication::startDragDistance()));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, from);
    const QList<QDrag*> drags = viewport->findChildren<QDrag*>();
    if (drags.isEmpty() || drags.back()->mimeData() == nullptr) return std::nullopt;
    const QDrag& drag = *drags.back();
    StartedDrag started{drag.supportedActions()};
    for (const QString& format : drag.mimeData()->formats()) {
        started.data->setData(format, drag.mimeData()->data(format));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return started;
}

// The drag's data over the point of the tree and dropped there with the keys
// held, offering what the drag offered; whether the drop was taken.
bool DropOn(QTreeWidget& tree, const StartedDrag& drag, QPoint at, Qt::KeyboardModifiers keys)
{
    QDragEnterEvent enter(at, drag.offered, drag.data.get(), Qt::LeftButton, keys);
    QCoreApplication::sendEvent(tree.viewport(), &enter);
    QDragMoveEvent move(at, drag.offered, drag.data.get(), Qt::LeftButton, keys);
    QCoreApplication::sendEvent(tree.viewport(), &move);
    QDropEvent drop(QPointF(at), drag.offered, drag.data.get(), Qt::LeftButton, keys);
    QCoreApplication::sendEvent(tree.viewport(), &drop);
    return drop.isAccepted();
}

// The drag's data entering the tree over one point, moving on to another and
// dropped there; whether the first point took it, and whether the drop was
// taken.
struct Across {
    bool takenAtEntry = false;
    bool dropped = false;
};

Across DropAcross(QTreeWidget& tree, const StartedDrag& drag, QPoint entry, QPoint at)
{
    Across result;
    QDragEnterEvent enter(entry, drag.offered, drag.data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree.viewport(), &enter);
    QDragMoveEvent first(entry, drag.offered, drag.data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree.viewport(), &first);
    result.takenAtEntry = first.isAccepted();
    QDragMoveEvent move(at, drag.offered, drag.data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree.viewport(), &move);
    QDropEvent drop(QPointF(at), drag.offered, drag.data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree.viewport(), &drop);
    result.dropped = drop.isAccepted();
    return result;
}

TEST_F(WorkspaceBarTest, OpeningFillsEveryTabOnTheLibraryTabAndClosingEmptiesThem)
{
    bar->Tabs().setCurrentIndex(3);
    Open();
    QTabWidget& tabs = bar->Tabs();
    ASSERT_EQ(tabs.count(), 9);
    EXPECT_EQ(tabs.currentIndex(), 0);
    std::vector<std::string> labels;
    for (int tab = 0; tab < tabs.count(); ++tab) labels.push_back(tabs.tabText(tab).toStdString());
    EXPECT_EQ(labels, (std::vector<std::string>{"Library", "Classes", "Associations", "Enumerations", "Class Views",
                                                "Composite Views", "Quantity Types", "Compare Library",
                                                "Class Inheritance"}));

    ASSERT_EQ(bar->Tree().topLevelItemCount(), 1);
    const QTreeWidgetItem& root = *bar->Tree().topLevelItem(0);
    EXPECT_EQ(root.text(0).toStdString(), "Plant");
    EXPECT_EQ(Children(root), (std::vector<std::string>{"Associations", "Class Views", "Classes", "Composite Views",
                                                        "Enumerations", "Quantity Types", "Unit Sets",
                                                        "Included Libraries"}));
    const std::vector<std::string> classes = Column0(bar->List(WorkspaceTab::Classes));
    EXPECT_EQ(classes.size(), Store().Index<CCSClass>().size());
    EXPECT_NE(std::find(classes.begin(), classes.end(), "Motor"), classes.end()) << "a class of the include";
    const std::vector<std::string> views = Column0(bar->List(WorkspaceTab::ClassViews));
    EXPECT_EQ(std::find(views.begin(), views.end(), "Pump Nozzle"), views.end()) << "a node view is never listed";
    for (WorkspaceTab tab : {WorkspaceTab::Associations, WorkspaceTab::Enumerations, WorkspaceTab::CompositeViews}) {
        EXPECT_GT(bar->List(tab).model()->rowCount(), 0) << static_cast<int>(tab);
    }
    ASSERT_EQ(bar->Units().topLevelItemCount(), 1);
    EXPECT_EQ(bar->Units().topLevelItem(0)->text(0).toStdString(), "UOM Definitions");

    tabs.setCurrentIndex(2);
    frame.OnDocumentChanged(nullptr);
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(bar->Tree().topLevelItemCount(), 0);
    for (WorkspaceTab tab : {WorkspaceTab::Classes, WorkspaceTab::Associations, WorkspaceTab::Enumerations,
                             WorkspaceTab::ClassViews, WorkspaceTab::CompositeViews}) {
        EXPECT_EQ(bar->List(tab).model()->rowCount(), 0) << static_cast<int>(tab);
    }
    EXPECT_EQ(bar->Units().topLevelItemCount(), 0);
    EXPECT_EQ(bar->GetSelectedLibrary(), nullptr);
}

TEST_F(WorkspaceBarTest, TheSelectionIsTheActiveTabs)
{
    Open();
    COMVXClassLibrary* root = Store().GetRootLibrary();
    bar->Tabs().setCurrentIndex(static_cast<int>(WorkspaceTab::CompareLibrary));
    EXPECT_EQ(bar->GetSelectedKind(), 0);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(bar->GetSelectedItem()));
    EXPECT_EQ(bar->GetSelectedLibrary(), root);
    EXPECT_FALSE(bar->IsCommandEnabled(Cmd::OpenItem));
    EXPECT_TRUE(bar->HandlesCommand(Cmd::ComparisonSettings));

    ItemListCtrl& classes = bar->List(WorkspaceTab::Classes);
    bar->Tabs().setCurrentIndex(static_cast<int>(WorkspaceTab::Classes));
    EXPECT_EQ(bar->GetSelectedKind(), 1);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(bar->GetSelectedItem())) << "no current row, no item";
    classes.setCurrentIndex(classes.model()->index(0, 0));
    const ItemPtr item = bar->GetSelectedItem();
    ASSERT_TRUE(std::holds_alternative<CCSClass*>(item));
    EXPECT_EQ(classes.model()->index(0, 0).data().toString().toStdWString(),
              std::wstring(std::get<CCSClass*>(item)->GetName()));
    EXPECT_TRUE(bar->IsCommandEnabled(Cmd::OpenItem));
    EXPECT_TRUE(bar->IsCommandEnabled(Cmd::ShowInInheritanceView));

    bar->Tabs().setCurrentIndex(static_cast<int>(WorkspaceTab::ClassInheritance));
    EXPECT_EQ(bar->GetSelectedKind(), 1);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(bar->GetSelectedItem()));
}

// Delete and Escape in the pane go to the focused control: they take the cut
// mark away and never reach the main window's commands. Delete then asks to
// delete the selected item, as the pane's own Delete does.
TEST_F(WorkspaceBarTest, DeleteAndEscapeClearTheMarkAndRunNoFrameCommand)
{
    Open();
    frame.resize(900, 700);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QTreeWidgetItem* pump = FindNode(QStringLiteral("Pump"));
    ASSERT_NE(pump, nullptr);
    bar->Tree().setCurrentItem(pump);
    bar->Tree().setFocus();
    int frameDeletes = 0;
    QAction delAction(&frame);
    delAction.setShortcut(QKeySequence(Qt::Key_Delete));
    delAction.setShortcutContext(Qt::WindowShortcut);
    frame.addAction(&delAction);
    QObject::connect(&delAction, &QAction::triggered, [&] { ++frameDeletes; });
    prompt.answers = {PromptAnswer::No};
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Escape}) {
        bar->ExecuteCommand(Cmd::Cut);
        ASSERT_NE(bar->Tree().MarkedNodeId(), 0u);
        QTest::keyClick(&bar->Tree(), key);
        EXPECT_EQ(bar->Tree().MarkedNodeId(), 0u) << key;
    }
    EXPECT_EQ(frameDeletes, 0);
    EXPECT_NE(Store().FindClass(L"Pump"), nullptr);
    EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>{L"Are you sure that you wish to delete this Class ?"});
}

TEST_F(WorkspaceBarTest, AMousePressInThePaneBringsTheLibraryViewForward)
{
    Open();
    QTest::mousePress(bar->List(WorkspaceTab::Classes).viewport(), Qt::LeftButton);
    QTest::mousePress(bar->Tree().viewport(), Qt::RightButton);
    EXPECT_EQ(activations, 2);
    // QTest remembers the buttons held down; later tests' clicks must not
    // start with them pressed.
    QTest::mouseRelease(bar->Tree().viewport(), Qt::RightButton);
    QTest::mouseRelease(bar->List(WorkspaceTab::Classes).viewport(), Qt::LeftButton);
}

TEST_F(WorkspaceBarTest, TheFramesServicesActOnThePane)
{
    Open();
    QTreeWidgetItem* pump = FindNode(QStringLiteral("Pump"));
    ASSERT_NE(pump, nullptr);
    bar->Tree().setCurrentItem(bar->Tree().topLevelItem(0));
    frame.DuplicateItem(1, Store().FindClass(L"Pump"));
    EXPECT_NE(Store().FindClass(L"Copy of Pump"), nullptr);
    EXPECT_NE(FindNode(QStringLiteral("Copy of Pump")), nullptr);
    const std::vector<std::string> classes = Column0(bar->List(WorkspaceTab::Classes));
    EXPECT_NE(std::find(classes.begin(), classes.end(), "Copy of Pump"), classes.end());

    bar->Tree().setCurrentItem(bar->Tree().topLevelItem(0));
    EXPECT_TRUE(frame.DeleteItem(1, Store().FindClass(L"Pump Skid")));
    EXPECT_EQ(Store().FindClass(L"Pump Skid"), nullptr);

    CCSClass* added = Store().NewClass(L"Added Later", Store().GetRootLibrary());
    ASSERT_NE(added, nullptr);
    NotifyItemAddedToLibrary(1, Store().GetRootLibrary(), L"Added Later", added);
    EXPECT_NE(FindNode(QStringLiteral("Added Later")), nullptr);
}

TEST_F(WorkspaceBarTest, APlainUpdateRefillsAndALabelEditRenamesThroughTheFrame)
{
    Open();
    CCSClass* added = Store().NewClass(L"Quietly Added", Store().GetRootLibrary());
    ASSERT_NE(added, nullptr);
    document.UpdateAllViews();
    std::vector<std::string> classes = Column0(bar->List(WorkspaceTab::Classes));
    EXPECT_NE(std::find(classes.begin(), classes.end(), "Quietly Added"), classes.end());
    EXPECT_NE(FindNode(QStringLiteral("Quietly Added")), nullptr);

    bar->List(WorkspaceTab::Classes).EndLabelEdit(Store().HandleOf(*added), L"Loudly Renamed");
    EXPECT_EQ(std::wstring(added->GetName()), L"Loudly Renamed");
    EXPECT_NE(FindNode(QStringLiteral("Loudly Renamed")), nullptr) << "the frame refreshed the tree node";
    classes = Column0(bar->List(WorkspaceTab::Classes));
    EXPECT_NE(std::find(classes.begin(), classes.end(), "Loudly Renamed"), classes.end());
    ASSERT_TRUE(Succeeded(document.SaveWithoutQuestions()));
    EXPECT_NE(doctest::ReadBytes(folder.File("Plant.vxcl")).find("Name=\"Loudly Renamed\""), std::string::npos);
}

// Off the library tab the new item goes to the root library, and so does its
// node, whatever library the tree still has selected.
TEST_F(WorkspaceBarTest, AnItemInsertedOffTheLibraryTabShowsUnderTheRoot)
{
    std::filesystem::permissions(folder.File("Equipment.vxci"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    Open();
    QTreeWidgetItem* motor = FindNode(QStringLiteral("Motor"));
    ASSERT_NE(motor, nullptr);
    bar->Tree().setCurrentItem(motor);
    bar->Tabs().setCurrentIndex(static_cast<int>(WorkspaceTab::Classes));
    dialogs.itemAnswers.push_back([this](const ItemDialogRequest& request) {
        auto* library = Store().Resolve(request.library).library;
        CCSClass* made = library != nullptr ? Store().NewClass(L"Made Here", library) : nullptr;
        return ItemDialogResult{made != nullptr, made != nullptr ? Store().HandleOf(*made) : ItemHandle{}};
    });
    bar->InsertItemOfKind(1);
    ASSERT_EQ(dialogs.itemRequests.size(), 1u);
    EXPECT_EQ(dialogs.itemRequests.front().library, Store().HandleOf(*Store().GetRootLibrary()));
    QTreeWidgetItem* made = FindNode(QStringLiteral("Made Here"));
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->parent(), nullptr);
    EXPECT_EQ(made->parent()->parent(), bar->Tree().topLevelItem(0)) << "under the root's own Classes folder";
}

// A click leaves the focus in the clicked tree or list, so that the arrow
// keys move in it.
TEST_F(WorkspaceBarTest, TheArrowKeysMoveInTheControlClickedLast)
{
    Open();
    ShowActive();
    QTreeWidgetItem* pump = NodeAt({"Plant", "Classes", "Pump"});
    ASSERT_NE(pump, nullptr);
    QTest::mouseClick(bar->Tree().viewport(), Qt::LeftButton, Qt::NoModifier, Centre(pump));
    ASSERT_EQ(bar->Tree().currentItem(), pump);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(bar->Tree().currentItem(), bar->Tree().itemBelow(pump));

    bar->Tabs().setCurrentIndex(static_cast<int>(WorkspaceTab::Classes));
    ItemListCtrl& classes = bar->List(WorkspaceTab::Classes);
    const QModelIndex first = classes.model()->index(0, 0);
    QTest::mouseClick(classes.viewport(), Qt::LeftButton, Qt::NoModifier, classes.visualRect(first).center());
    ASSERT_EQ(classes.currentIndex().row(), 0);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(classes.currentIndex().row(), 1);
}

// Associations, quantity types and unit sets only move: their drag offers no
// copy, so a drop with Ctrl held is refused and leaves the item where it was,
// while a plain drop moves it.
TEST_F(WorkspaceBarTest, MoveOnlyNodesDragAsMovesAlone)
{
    std::filesystem::permissions(folder.File("Equipment.vxci"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    Open();
    ShowActive();
    const std::vector<QString> equipment = {"Plant", "Included Libraries", "Equipment"};
    struct Case {
        QString folder;
        QString name;
    };
    const std::vector<Case> cases = {
        {"Associations", "Pump Driven By"},
        {"Quantity Types", "Mass Flow"},
        {"Unit Sets", "SI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QTreeWidgetItem* node = NodeAt({"Plant", c.folder, c.name});
        ASSERT_NE(node, nullptr);
        const std::optional<StartedDrag> drag = DragWithTheMouse(bar->Tree(), Centre(node));
        ASSERT_TRUE(drag.has_value());
        EXPECT_EQ(drag->offered, Qt::DropActions(Qt::MoveAction));

        EXPECT_FALSE(DropOn(bar->Tree(), *drag, Centre(NodeAt(equipment)), Qt::ControlModifier));
        EXPECT_NE(NodeAt({"Plant", c.folder, c.name}), nullptr);
        EXPECT_EQ(NodeAt({"Plant", "Included Libraries", "Equipment", c.folder, c.name}), nullptr);

        EXPECT_TRUE(DropOn(bar->Tree(), *drag, Centre(NodeAt(equipment)), Qt::NoModifier));
        EXPECT_EQ(NodeAt({"Plant", c.folder, c.name}), nullptr);
        EXPECT_NE(NodeAt({"Plant", "Included Libraries", "Equipment", c.folder, c.name}), nullptr);
    }
}

// A drag from the root down into an include passes first over nodes that
// refuse what it carries; it still drops on the node that takes it.
TEST_F(WorkspaceBarTest, ADragThatFirstMeetsARefusingNodeDropsWhereItIsTaken)
{
    std::filesystem::permissions(folder.File("Equipment.vxci"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    Open();
    ShowActive();
    const std::vector<QString> equipment = {"Plant", "Included Libraries", "Equipment"};
    struct Case {
        QString folder;
        QString name;
        QString refusingFolder;
        std::vector<QString> target;
    };
    const std::vector<Case> cases = {
        {"Associations", "Pump Driven By", "Classes", equipment},
        {"Classes", "Vessel", "Associations", {"Plant", "Included Libraries", "Equipment", "Classes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const std::optional<StartedDrag> drag = DragWithTheMouse(bar->Tree(), Centre(NodeAt({"Plant", c.folder, c.name})));
        ASSERT_TRUE(drag.has_value());

        const Across across =
            DropAcross(bar->Tree(), *drag, Centre(NodeAt({"Plant", c.refusingFolder})), Centre(NodeAt(c.target)));

        EXPECT_FALSE(across.takenAtEntry);
        EXPECT_TRUE(across.dropped);
        EXPECT_EQ(NodeAt({"Plant", c.folder, c.name}), nullptr);
        EXPECT_NE(NodeAt({"Plant", "Included Libraries", "Equipment", c.folder, c.name}), nullptr);
    }
}

} // namespace
