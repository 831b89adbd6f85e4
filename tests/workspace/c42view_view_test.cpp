/*
 * Sends mouse events and commands to an inheritance diagram view and reads back which classes it
 * drew, where their nodes lie, which markers they carry and which lines link them. The tests start
 * from GenericClass with A and B beside it, and further nodes appear through expanding or showing
 * a class. The selection is read from the model, from the scene and as a handle, and these have to
 * agree. Answers to dialogs are queued in the fixture before a command runs, and an empty queue
 * acts as a cancelled dialog.
 */
#include "workspace/c42view_fixture.h"

#include "shell/ownercontextmenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

#include <array>
#include <optional>

namespace {

using c42view::ViewFixture;

// Clicks enter through the view while the selected name is read from the model, so a test fails
// when the scene's selection does not reach the model.
class InheritanceViewTest : public ViewFixture {
protected:
    // A graphics view gets its mouse events through its viewport, so the point is in viewport and
    // not in scene coordinates.
    void Click(const QString& className)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, Centre(className));
    }

    // No selected node gives an empty name, so tests compare without a null check.
    std::wstring SelectedName() const
    {
        const InheritanceRecord* record = view.Model().GetSelectedNode();
        return record != nullptr ? std::wstring(record->ClassName()) : L"";
    }
};

// A twip is 1/1440 inch, so a pixel at 96 dots per inch is 1440 / 96 = 15 twips. The expected
// positions rest on that resolution.
constexpr double kTwipsPerPixel = 15;

TEST_F(InheritanceViewTest, NodesAndLinksLieAtTheModelsTwipsInPixels)
{
    // The subclasses start 2180 twips right of the root, its width of 2000 and a gap of 180, and
    // lie 280 apart, a height of 240 and a gap of 40. The root is centred on them: (20 + 300) / 2
    // = 160.
    struct Case {
        const char* name;
        double left;
        double top;
        NodeMarker marker;
    };
    // The root's record is not marked expanded by a rebuild.
    const std::array cases = {Case{"GenericClass", 20, 160, NodeMarker::Collapsed},
                              Case{"A", 2200, 20, NodeMarker::Collapsed}, Case{"B", 2200, 300, NodeMarker::Collapsed}};
    EXPECT_EQ(DrawnClasses(), (std::vector<std::string>{"A", "B", "GenericClass"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InheritanceNodeItem& node = ShownNode(c.name);
        EXPECT_EQ(node.pos(), QPointF(c.left / kTwipsPerPixel, c.top / kTwipsPerPixel));
        EXPECT_EQ(node.rect(), QRectF(0, 0, 2000 / kTwipsPerPixel, 240 / kTwipsPerPixel));
        EXPECT_EQ(node.Marker(), c.marker);
        EXPECT_EQ(node.brush().color(), QColor(255, 255, 155));
    }
    // The order in which the lines are collected is not under test. Their ends differ in height,
    // 140 and 420 twips, so sorting by the end gives one fixed order.
    std::vector<QLineF> lines = Lines();
    std::sort(lines.begin(), lines.end(), [](const QLineF& a, const QLineF& b) { return a.y2() < b.y2(); });
    // A link leaves the middle of the root's right edge, 20 + 2000 = 2020 and 160 + 240 / 2 = 280,
    // and ends at the middle of the subclass's left edge, for A at 20 + 120 = 140.
    const QPointF fromRoot(2020 / kTwipsPerPixel, 280 / kTwipsPerPixel);
    EXPECT_EQ(lines, (std::vector<QLineF>{QLineF(fromRoot, QPointF(2200 / kTwipsPerPixel, 140 / kTwipsPerPixel)),
                                         QLineF(fromRoot, QPointF(2200 / kTwipsPerPixel, 420 / kTwipsPerPixel))}));
}

TEST_F(InheritanceViewTest, DoubleClicksExpandThenCollapse)
{
    DoubleClick("A");
    EXPECT_EQ(SelectedName(), L"A");
    EXPECT_EQ(DrawnClasses(), (std::vector<std::string>{"A", "B", "Both", "GenericClass"}));
    EXPECT_EQ(ShownNode("A").Marker(), NodeMarker::Expanded);
    EXPECT_EQ(ShownNode("Both").Marker(), NodeMarker::None);
    // Two links run from the root to A and B, and one each from A and B to Both.
    EXPECT_EQ(Lines().size(), 4u) << "both superclasses link to Both";

    // Collapsing A takes Both away although B, still drawn, is its superclass too.
    DoubleClick("A");
    EXPECT_EQ(DrawnClasses(), (std::vector<std::string>{"A", "B", "GenericClass"}));
    EXPECT_EQ(ShownNode("A").Marker(), NodeMarker::Collapsed);
    EXPECT_TRUE(ShownNode("A").isSelected()) << "the selection outlives the redraw";

    // The root still carries the collapsed marker of the rebuild though its subclasses are drawn.
    // So the first double click marks it expanded, and the second one removes them.
    DoubleClick("GenericClass");
    EXPECT_EQ(ShownNode("GenericClass").Marker(), NodeMarker::Expanded);
    DoubleClick("GenericClass");
    EXPECT_EQ(DrawnClasses(), (std::vector<std::string>{"GenericClass"}));
    EXPECT_TRUE(Lines().empty());
}

// The nodes end at (2200 + 2000) / 15 = 280 and (300 + 240) / 15 = 36 pixels in the scene, so the
// point (700, 500) serves as empty ground. A larger starting diagram would need another point.
TEST_F(InheritanceViewTest, ADoubleClickOnNoNodeChangesNothing)
{
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 500));
    EXPECT_EQ(SelectedName(), L"");
    EXPECT_EQ(DrawnClasses(), (std::vector<std::string>{"A", "B", "GenericClass"}));
}

TEST_F(InheritanceViewTest, ClicksSelectOneNodeInTheModel)
{
    Click("A");
    EXPECT_EQ(SelectedName(), L"A");
    EXPECT_EQ(view.SelectedClass(), store.HandleOf(Class(L"A")));
    // A Control click in a plain graphics scene adds to the selection. Here it has to move it,
    // since the model has one selected node.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, Centre("B"));
    EXPECT_EQ(SelectedName(), L"B");
    EXPECT_EQ(view.Scene().selectedItems().size(), 1);
    // A left click on empty ground clears the selection, unlike the right press in the context
    // menu test.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 500));
    EXPECT_EQ(SelectedName(), L"");
    EXPECT_TRUE(view.SelectedClass().IsNull());
}

TEST_F(InheritanceViewTest, CommandStatesFollowTheSelectedNode)
{
    // Running a command checks its state as well, so a disabled one does not get as far as its
    // dialog.
    view.ExecuteCommand(Cmd::ExpandLevels);
    EXPECT_EQ(dialogs.levelRequests, 0) << "nothing selected: the command is off";
    // Two levels below GenericClass bring Both into the diagram, which the last case needs for its
    // click.
    dialogs.levels.push_back(2);
    Click("GenericClass");
    view.ExecuteCommand(Cmd::ExpandLevels);
    struct Case {
        const char* select;
        bool expand;
        bool collapse;
    };
    // Both can be expanded and made the root although no subclass hangs below it, but there is
    // nothing to collapse.
    const std::array cases = {Case{"", false, false}, Case{"B", true, true}, Case{"Both", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.select);
        // No node can be clicked for an empty name, so the selection is cleared through the scene
        // with an empty key.
        if (*c.select == '\0') {
            view.Scene().SelectKey(L"");
        } else {
            Click(c.select);
        }
        EXPECT_EQ(view.IsCommandEnabled(Cmd::Expand), c.expand);
        EXPECT_EQ(view.IsCommandEnabled(Cmd::ExpandLevels), c.expand);
        EXPECT_EQ(view.IsCommandEnabled(Cmd::SetRootClass), c.expand);
        EXPECT_EQ(view.IsCommandEnabled(Cmd::Collapse), c.collapse);
        // These three do not depend on the selection, so they stay enabled in each case, also with
        // nothing selected.
        for (Cmd always : {Cmd::RefreshDiagram, Cmd::ResetRootClass, Cmd::ShowClass}) {
            EXPECT_TRUE(view.IsCommandEnabled(always)) << static_cast<int>(always);
        }
    }
    EXPECT_TRUE(view.HandlesCommand(Cmd::ShowClass));
    EXPECT_FALSE(view.HandlesCommand(Cmd::OpenItem)) << "the pane opens the selected class";
}

TEST_F(InheritanceViewTest, ExpandNLevelsAsksForTheLevelsWithTheViewAsParent)
{
    Click("GenericClass");
    view.ExecuteCommand(Cmd::ExpandLevels);
    EXPECT_EQ(dialogs.levelRequests, 1);
    EXPECT_EQ(DrawnClasses(), (std::vector<std::string>{"A", "B", "GenericClass"})) << "cancelled";
    // A level count of 0 does not mean no levels: the expansion goes all the way down to Both.
    dialogs.levels.push_back(0);
    view.ExecuteCommand(Cmd::ExpandLevels);
    EXPECT_EQ(DrawnClasses(), (std::vector<std::string>{"A", "B", "Both", "GenericClass"}));
    for (const char* expanded : {"GenericClass", "A", "B"}) {
        EXPECT_EQ(ShownNode(expanded).Marker(), NodeMarker::Expanded) << expanded;
    }
}

TEST_F(InheritanceViewTest, ShowClassDrawsTheChosenClassWithItsSuperclasses)
{
    // Clearing first makes sure that the nodes seen later come from Show Class and not from the
    // opening diagram.
    view.ClearDiagram(false);
    EXPECT_TRUE(DrawnClasses().empty());
    view.ExecuteCommand(Cmd::ShowClass);
    ASSERT_EQ(dialogs.chooseItemRequests.size(), 1u);
    EXPECT_EQ(dialogs.chooseItemRequests[0].kind, ChooseItemKind::Class);
    EXPECT_EQ(dialogs.chooseItemRequests[0].presetName, L"");
    EXPECT_TRUE(DrawnClasses().empty()) << "cancelled";

    dialogs.chosenItems.push_back(store.HandleOf(Class(L"Both")));
    view.ExecuteCommand(Cmd::ShowClass);
    EXPECT_EQ(DrawnClasses(), (std::vector<std::string>{"A", "B", "Both", "GenericClass"}));
    EXPECT_EQ(Lines().size(), 4u);

    // The handle has the right store and kind but an id that stands for no class, so the lookup
    // fails and the four nodes stay as they were.
    dialogs.chosenItems.push_back(ItemHandle{store.HandleOf(Class(L"A")).storeId, ItemClass, 999999});
    view.ExecuteCommand(Cmd::ShowClass);
    EXPECT_EQ(DrawnClasses().size(), 4u) << "a class no longer in the store shows nothing";
}

// In a view smaller than the diagram, the class shown is scrolled into sight.
TEST_F(InheritanceViewTest, ShowClassScrollsTheDiagramToTheClass)
{
    // The root and its subclasses alone reach 280 pixels, so a view 120 pixels wide has to scroll.
    view.resize(120, 60);
    view.ClearDiagram(false);
    view.ShowClass(store.HandleOf(Class(L"Both")));
    // The first call has drawn the class and may have scrolled to it already. Moving both bars
    // back makes the second call scroll for a class that is already drawn.
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->minimum());
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->minimum());
    // Computed anew at each call, because scrolling changes what the viewport maps to.
    const auto visible = [this] { return view.mapToScene(view.viewport()->rect()).boundingRect(); };
    ASSERT_FALSE(visible().intersects(ShownNode("Both").sceneBoundingRect())) << "the view starts away from it";

    view.ShowClass(store.HandleOf(Class(L"Both")));

    EXPECT_TRUE(visible().intersects(ShownNode("Both").sceneBoundingRect()));
}

TEST_F(InheritanceViewTest, RootCommandsRedrawTheDiagram)
{
    DoubleClick("A");
    Click("A");
    // The new root drops GenericClass and also B, although B is a superclass of Both, which stays.
    view.ExecuteCommand(Cmd::SetRootClass);
    EXPECT_EQ(DrawnClasses(), (std::vector<std::string>{"A", "Both"}));
    EXPECT_EQ(ShownNode("A").pos(), QPointF(20 / kTwipsPerPixel, 20 / kTwipsPerPixel)) << "A is the new root";
    view.ExecuteCommand(Cmd::ResetRootClass);
    EXPECT_EQ(DrawnClasses(), (std::vector<std::string>{"A", "B", "Both", "GenericClass"}))
        << "the superclasses of the shown classes come back";
}

TEST_F(InheritanceViewTest, ContextMenuSelectsTheNodeUnderThePointAndSendsItsCommandsToTheOwner)
{
    const std::unique_ptr<QMenu> menu = view.ContextMenuAt(Centre("B"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(SelectedName(), L"B");
    EXPECT_TRUE(ShownNode("B").isSelected());
    std::vector<std::string> texts;
    for (const QAction* action : menu->actions()) {
        texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    }
    // Order, separators and shortcut texts are all compared. The six commands of the diagram
    // itself follow the last separator.
    EXPECT_EQ(texts, (std::vector<std::string>{"&Open", "-", "&Insert Class...", "I&nsert Subclass...", "Show Class...",
                                               "-", "&Delete\tDel", "&Check for Errors\tF7", "&Show Usage",
                                               "Find Attribute...", "-", "Expand n Levels...", "Expand", "Collapse",
                                               "Set Root Class", "Reset Root Class", "Refresh"}));
    // The fixture's owner records the command without running it, so the diagram has to keep its
    // three nodes.
    QAction* expand = OwnerMenuAction(*menu, Cmd::Expand);
    ASSERT_NE(expand, nullptr);
    expand->trigger();
    EXPECT_EQ(menuOwner.executed, std::vector<Cmd>{Cmd::Expand});
    EXPECT_EQ(DrawnClasses().size(), 3u) << "the owner, not the view, runs the menu's commands";

    QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(700, 500));
    EXPECT_EQ(SelectedName(), L"B") << "a right press beside the nodes keeps the selection";
    const std::unique_ptr<QMenu> elsewhere = view.ContextMenuAt(QPoint(700, 500));
    EXPECT_NE(elsewhere, nullptr);
    EXPECT_EQ(SelectedName(), L"B") << "no node under the point keeps the selection";
}

// The release of the right button, not its press, selects and shows the menu.
TEST_F(InheritanceViewTest, RightButtonReleaseSelectsTheNodeAndShowsTheMenu)
{
    // The release does not return while the menu is open. The timer is therefore set beforehand:
    // it fires inside the menu's event loop, notes the first entry and closes the menu, without
    // which the test would hang. If no menu comes up, the text stays empty and the last check
    // fails.
    QString shownFirst;
    QTimer::singleShot(0, [&shownFirst] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shownFirst = menu->actions().value(0) != nullptr ? menu->actions().value(0)->text() : QString();
            menu->close();
        }
    });
    QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier, Centre("A"));
    EXPECT_EQ(SelectedName(), L"");
    QTest::mouseRelease(view.viewport(), Qt::RightButton, Qt::NoModifier, Centre("A"));
    EXPECT_EQ(SelectedName(), L"A");
    EXPECT_EQ(shownFirst, QStringLiteral("&Open"));
}

} // namespace
