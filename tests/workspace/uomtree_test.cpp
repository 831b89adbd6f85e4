/*
 * Checks a Qt tree that shows the quantity types and unit sets of a class store, comparing the
 * whole tree as indented text lines. The fixture fills the tree from its store, and each test then
 * changes the store, the tree or both. A change in the store reaches the tree only through another
 * Fill or through AddItemNode and RemoveItemNode, so tests make those calls before they compare.
 * BuildUomTreeLayout is also tested without the widget, as plain entries. The last tests send
 * mouse and context menu events to the viewport and look at the open handler, the menu and the
 * current node.
 */
#include "app/workspace/unittree/uomtree.h"

#include "shell/itemoperations.h"
#include "app/workspace/unittree/uomtreelayout.h"
#include "classstore/allitemkinds.h"
#include "itemlistfixture.h"
#include "objectmodel/omquantitytype.h"
#include "objectmodel/omvxclasslibrary.h"
#include "shell/qstringwide.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The UOM tree over the lists fixture, shown so that clicks reach it.
class UomTreeOnFixture : public vxtest::ListsStoreTest {
protected:
    UomTreeOnFixture()
    {
        // The size matters to the right-click test, which takes the point (300, 390) as empty
        // space below the nodes.
        tree.resize(400, 400);
        tree.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&tree));
        tree.Fill(&store);
        // Nodes under a collapsed parent have no visible rectangle, and the mouse tests aim at the
        // centre of that rectangle.
        tree.expandAll();
    }

    // Every node, depth first, indented by its depth, with its kind.
    std::vector<std::wstring> Outline() const
    {
        std::vector<std::wstring> lines;
        for (int top = 0; top < tree.topLevelItemCount(); ++top) AddOutline(tree.topLevelItem(top), 0, lines);
        return lines;
    }

    static void AddOutline(const QTreeWidgetItem* node, int depth, std::vector<std::wstring>& lines)
    {
        // The line goes in before those of the children, so a parent always stands above them. Two
        // spaces a level: Breadth, at depth 3 under Length, Quantity Types and the top node, gets
        // six.
        lines.push_back(std::wstring(static_cast<std::size_t>(depth) * 2, L' ') + ToWide(node->text(0)) + L" [" +
                        std::to_wstring(CVXBXRUOMTree::NodeKind(node)) + L"]");
        for (int child = 0; child < node->childCount(); ++child) AddOutline(node->child(child), depth + 1, lines);
    }

    // The first node with the text, depth first; null for none.
    QTreeWidgetItem* Node(const wchar_t* text) const
    {
        // Without the recursive flag only top-level items would be searched. Collapsed nodes are
        // found as well, since the search goes over the items and not over what is drawn.
        const QList<QTreeWidgetItem*> found =
            tree.findItems(ToQString(text), Qt::MatchExactly | Qt::MatchRecursive | Qt::MatchCaseSensitive);
        return found.isEmpty() ? nullptr : found.front();
    }

    // A quantity type made in the root whose primary names the base given.
    CCSQuantityType& TypeNamingBase(const wchar_t* name, const wchar_t* baseName)
    {
        // The type is made without a base and only the name is written afterwards, so a test can
        // name a base that does not exist or spell it in another case.
        CCSQuantityType* type = store.NewQuantityType(name, nullptr, nullptr);
        EXPECT_NE(type, nullptr);
        type->GetPrimaryDefinition()->BaseTypeName.Assign(baseName);
        return *type;
    }

    CCSQuantityType& Type(const wchar_t* name) { return Item<CCSQuantityType>(name); }

    CVXBXRUOMTree tree{owner};
};

// The number in brackets is the node's kind: 23 and 24 for the two folders, 21 for a quantity
// type, 22 for a unit set and 0 for the top node. Names sort without regard to case: by character
// code Length would come before area, and SI before imperial.
const std::vector<std::wstring> kFilled = {
    L"UOM Definitions [0]",
    L"  Quantity Types [23]",
    L"    area [21]",
    L"    Length [21]",
    L"      Breadth [21]",
    L"      Depth [21]",
    L"  Unit Sets [24]",
    L"    imperial [22]",
    L"    SI [22]",
};

// Base types with their direct derived types only: Deep2 derives from the
// derived Depth, and a type whose base is no base type of the store shows
// nowhere.
TEST_F(UomTreeOnFixture, FillShowsBaseTypesWithTheirDirectDerivedTypesAndTheUnitSets)
{
    EXPECT_EQ(Outline(), kFilled);
    TypeNamingBase(L"Orphan", L"Nope");
    // The same outline after a second fill also shows that a fill replaces the old nodes and does
    // not add to them.
    tree.Fill(&store);
    tree.expandAll();
    EXPECT_EQ(Outline(), kFilled);
    EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
}

TEST_F(UomTreeOnFixture, LayoutPlacesEachTypeByItsPrimarysBaseTypeName)
{
    TypeNamingBase(L"Orphan", L"Nope");
    const UomTreeLayout layout = BuildUomTreeLayout(store);
    std::vector<std::wstring> placed;
    for (const UomTreeBaseType& base : layout.baseTypes) {
        placed.push_back(base.type.name);
        for (const UomTreeEntry& derived : base.derived) placed.push_back(base.type.name + L" > " + derived.name);
        // The handle in an entry must lead back to the very object in the store, not just to one
        // of the same name.
        EXPECT_EQ(store.Resolve(base.type.item).item, &Type(base.type.name.c_str()));
    }
    // Each base comes directly before its derived types. Orphan and Deep2 are missing because
    // neither Nope nor Depth is a base type here.
    EXPECT_EQ(placed, (std::vector<std::wstring>{L"area", L"Length", L"Length > Breadth", L"Length > Depth"}));
    ASSERT_EQ(layout.unitSets.size(), 2u);
    EXPECT_EQ(layout.unitSets[1].name, L"SI");
    // The base name is given even where it leads to no place in the layout: Deep2 names Depth,
    // which is itself derived.
    EXPECT_EQ(UomTreeBaseName(Type(L"Deep2")), L"Depth");
    EXPECT_EQ(UomTreeBaseName(Type(L"Length")), L"");
}

TEST_F(UomTreeOnFixture, AddedNodesGoUnderTheirFolderOrBaseTypeSorted)
{
    // One type for each way to be placed: Mass has no base and goes into the folder, Width is made
    // from the Length object, Span finds area although it names AREA, Deep3 names a type that is
    // itself derived, and Orphan names none. The last two must add no node.
    CCSQuantityType* mass = store.NewQuantityType(L"Mass", nullptr, nullptr);
    CCSQuantityType* width = store.NewQuantityType(L"Width", &Type(L"Length"), nullptr);
    CCSQuantityType& span = TypeNamingBase(L"Span", L"AREA");
    CCSQuantityType& deep3 = TypeNamingBase(L"Deep3", L"Depth");
    CCSQuantityType& orphan = TypeNamingBase(L"Orphan", L"Nope");
    CCSUnitSet* metric = store.NewUnitSet(L"Metric", nullptr);
    ASSERT_TRUE(mass != nullptr && width != nullptr && metric != nullptr);

    tree.AddItemNode(ItemQuantityType, mass);
    tree.AddItemNode(ItemQuantityType, width);
    tree.AddItemNode(ItemQuantityType, &span);
    tree.AddItemNode(ItemQuantityType, &deep3);
    tree.AddItemNode(ItemQuantityType, &orphan);
    tree.AddItemNode(ItemUnitSet, metric);
    // Items of another kind than the one given or of another store, and other
    // kinds, add nothing.
    tree.AddItemNode(ItemUnitSet, mass);
    tree.AddItemNode(ItemClass, &Item<CCSClass>(L"Pump"));
    tree.AddItemNode(ItemQuantityType, ItemPtr{});
    CVXClassStore other;
    tree.AddItemNode(ItemUnitSet, other.NewUnitSet(L"Foreign", nullptr));
    tree.expandAll();
    EXPECT_EQ(Outline(), (std::vector<std::wstring>{
                             L"UOM Definitions [0]",
                             L"  Quantity Types [23]",
                             L"    area [21]",
                             L"      Span [21]",
                             L"    Length [21]",
                             L"      Breadth [21]",
                             L"      Depth [21]",
                             L"      Width [21]",
                             L"    Mass [21]",
                             L"  Unit Sets [24]",
                             L"    imperial [22]",
                             L"    Metric [22]",
                             L"    SI [22]",
                         }));
    // The added node carries the handle of its item, which selecting and removing rely on.
    EXPECT_EQ(CVXBXRUOMTree::NodeHandle(Node(L"Width")), store.HandleOf(*width));

    // Before a fill there is no folder to add to.
    CVXBXRUOMTree empty(owner);
    empty.AddItemNode(ItemQuantityType, mass);
    EXPECT_EQ(empty.topLevelItemCount(), 0);
}

TEST_F(UomTreeOnFixture, RemovingAnItemTakesItsNodeAndChildren)
{
    // Breadth and Depth leave the tree with their parent's node; nothing is removed from the
    // store.
    tree.RemoveItemNode(store.HandleOf(Type(L"Length")));
    tree.RemoveItemNode(store.HandleOf(Item<CCSUnitSet>(L"SI")));
    // A handle without a node, and the root library's, which the top node and
    // the folders carry, remove nothing.
    tree.RemoveItemNode(store.HandleOf(Item<CCSClass>(L"Pump")));
    tree.RemoveItemNode(store.HandleOf(*store.GetRootLibrary()));
    tree.RemoveItemNode(ItemHandle{});
    EXPECT_EQ(Outline(), (std::vector<std::wstring>{L"UOM Definitions [0]", L"  Quantity Types [23]", L"    area [21]",
                                                    L"  Unit Sets [24]", L"    imperial [22]"}));
}

TEST_F(UomTreeOnFixture, SelectionGivesTheNodesKindAndItem)
{
    COMVXClassLibrary* root = store.GetRootLibrary();
    struct Case {
        const wchar_t* node;
        std::int32_t kind;
        ItemPtr item;
    };
    // The folders and the top node all give the root library as their item, so only the kind tells
    // them apart.
    const std::vector<Case> cases = {
        {L"UOM Definitions", 0, root},
        {L"Quantity Types", ItemQuantityTypeFolder, root},
        {L"Unit Sets", ItemUnitSetFolder, root},
        {L"Depth", ItemQuantityType, &Type(L"Depth")},
        {L"imperial", ItemUnitSet, &Item<CCSUnitSet>(L"imperial")},
    };
    // A fill leaves no node current, which reads as kind 0 and no item.
    EXPECT_EQ(tree.SelectedKind(), 0);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(tree.SelectedItem()));
    for (const Case& c : cases) {
        tree.setCurrentItem(Node(c.node));
        EXPECT_EQ(tree.SelectedKind(), c.kind) << ToQString(c.node).toStdString();
        EXPECT_EQ(tree.SelectedItem(), c.item) << ToQString(c.node).toStdString();
    }
    tree.Fill(nullptr);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_EQ(tree.SelectedKind(), 0);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(tree.SelectedItem()));
}

// A store without a library: the top node carries none, and selecting it
// gives kind 0 and no item.
TEST_F(UomTreeOnFixture, WithoutALibraryTheTopNodeCarriesNothing)
{
    CVXClassStore empty;
    ASSERT_TRUE(empty.RetireLibrary(empty.GetRootLibrary()));
    tree.Fill(&empty);
    tree.setCurrentItem(Node(L"UOM Definitions"));
    EXPECT_EQ(tree.SelectedKind(), 0);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(tree.SelectedItem()));
    EXPECT_TRUE(CVXBXRUOMTree::NodeHandle(tree.currentItem()).IsNull());
    tree.setCurrentItem(Node(L"Quantity Types"));
    // The folder keeps its kind without a library; only the item is gone, so callers cannot infer
    // one from the other.
    EXPECT_EQ(tree.SelectedKind(), ItemQuantityTypeFolder);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(tree.SelectedItem()));
    // The store is local to this test while the tree belongs to the fixture and outlives it, so
    // the tree is emptied while the store still exists.
    tree.Clear();
}

TEST_F(UomTreeOnFixture, ARenamedTypeKeepsItsTextUntilTheNextFill)
{
    ASSERT_EQ(Type(L"Length").SetName(L"Distance"), EditResult::Written);
    EXPECT_NE(Node(L"Length"), nullptr);
    tree.Fill(&store);
    tree.expandAll();
    EXPECT_EQ(Node(L"Length"), nullptr);
    ASSERT_NE(Node(L"Distance"), nullptr);
    // Breadth and Depth still come under the renamed base. Since types are placed by the name of
    // their base, that name must still match after the rename.
    EXPECT_EQ(Node(L"Distance")->childCount(), 2);
}

TEST_F(UomTreeOnFixture, DoubleClickOpensQuantityTypesAndUnitSetsOnly)
{
    std::vector<std::pair<std::int32_t, ItemPtr>> opened;
    tree.SetOpenHandler([&](std::int32_t kind, ItemPtr item) { opened.emplace_back(kind, item); });
    for (const wchar_t* text : {L"UOM Definitions", L"Quantity Types", L"Unit Sets", L"Breadth", L"SI"}) {
        QTreeWidgetItem* node = Node(text);
        // Brings the node into the viewport before its rectangle is read, and opens parents that
        // an earlier double click may have collapsed.
        tree.scrollToItem(node);
        const QPoint at = tree.visualItemRect(node).center();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // Qt's item views count a double click only on the item last pressed, so a press at the
        // same point comes before the double-click event.
        QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, tree.viewport()->mapToGlobal(at), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the event before it returns and does not take ownership, so the event
        // can live on the stack.
        QApplication::sendEvent(tree.viewport(), &doubleClick);
        QTest::mouseRelease(tree.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], (std::pair<std::int32_t, ItemPtr>{ItemQuantityType, &Type(L"Breadth")}));
    EXPECT_EQ(opened[1], (std::pair<std::int32_t, ItemPtr>{ItemUnitSet, &Item<CCSUnitSet>(L"SI")}));
}

// The node under the pointer is selected and shows its menu; nodes without
// one and empty space show none. The tree takes the event either way.
TEST_F(UomTreeOnFixture, RightClickSelectsTheNodeAndShowsItsMenu)
{
    struct Case {
        const wchar_t* node;
        std::vector<std::string> menu;
    };
    const std::vector<Case> cases = {
        {L"Depth", vxtest::WorkspaceMenuTexts(ItemQuantityType)},
        {L"Quantity Types", vxtest::WorkspaceMenuTexts(ItemQuantityType)},
        {L"SI", vxtest::WorkspaceMenuTexts(ItemUnitSet)},
        {L"Unit Sets", vxtest::WorkspaceMenuTexts(ItemUnitSet)},
        {L"UOM Definitions", {}},
    };
    // If both kinds had the same menu, the cases below could not show that the right one was
    // chosen.
    ASSERT_NE(cases[0].menu, cases[2].menu);
    for (const Case& c : cases) {
        // With no current node beforehand, the one found afterwards can only come from the right
        // click.
        tree.setCurrentItem(nullptr);
        const QPoint at = tree.visualItemRect(Node(c.node)).center();
        bool accepted = false;
        EXPECT_EQ(vxtest::MenuShownOn(*tree.viewport(), at, QContextMenuEvent::Mouse, accepted), c.menu)
            << ToQString(c.node).toStdString();
        EXPECT_TRUE(accepted);
        EXPECT_EQ(tree.currentItem(), Node(c.node));
    }
    bool accepted = false;
    tree.setCurrentItem(Node(L"SI"));
    // SI is current, yet no menu shows: with the mouse the point decides, not the current node.
    EXPECT_TRUE(vxtest::MenuShownOn(*tree.viewport(), QPoint(300, 390), QContextMenuEvent::Mouse, accepted).empty());
    EXPECT_TRUE(accepted);
    // From the keyboard the current node decides, so the same empty point now gives the menu of
    // SI.
    EXPECT_EQ(vxtest::MenuShownOn(*tree.viewport(), QPoint(300, 390), QContextMenuEvent::Keyboard, accepted),
              vxtest::WorkspaceMenuTexts(ItemUnitSet));
    EXPECT_EQ(tree.editTriggers(), QAbstractItemView::NoEditTriggers);
}

} // namespace
