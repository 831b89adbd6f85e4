/*
 * Fills list controls from a store, one item kind per list, and checks their rows, sorting,
 * renaming, opening and menus. A test calls Show first, then changes the store and passes the
 * change on through AddRow, UpdateRow, DeleteRow or Fill. Rows are found by item handle in the
 * source model, while the view works on the sort proxy above it, so a row number has to be mapped
 * before it becomes a current index.
 */
#include "app/workspace/lists/itemlistctrl.h"

#include "shell/itemoperations.h"
#include "app/workspace/lists/itemlistmodel.h"
#include "app/workspace/lists/itemlistsortproxy.h"
#include "classstore/allitemkinds.h"
#include "itemlistfixture.h"
#include "shell/qstringwide.h"
#include "shell/fontscaledpixels.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::wstring>>;

// A list of one kind over the lists fixture, shown so that edits and clicks
// reach it.
class ItemListOnFixture : public vxtest::ListsStoreTest {
protected:
    // Replaces the list of an earlier call, so a reference returned before is dead from here on.
    // The wait for the window matters for the tests that click or look for the editor with the
    // focus.
    ItemListCtrl& Show(std::int32_t kind)
    {
        list = std::make_unique<ItemListCtrl>(kind, owner);
        list->resize(900, 300);
        list->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list.get()));
        list->Fill(&store);
        return *list;
    }

    // The first column of the rows as shown.
    std::vector<std::wstring> Column(int column) const
    {
        std::vector<std::wstring> texts;
        // The column is not checked against the row: class rows have three cells, association rows
        // six.
        for (const auto& row : list->ShownRows()) texts.push_back(row[static_cast<std::size_t>(column)]);
        return texts;
    }

    void ClickHeader(int column)
    {
        QHeaderView* header = list->header();
        // The position is the section's left edge. Ten pixels further in, the click misses the
        // grip between two sections, which would resize instead of sort.
        const QPoint at(header->sectionViewportPosition(column) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // The events of a real double click: the second press comes before the
    // double-click event, as the window system delivers them.
    static void DoubleClick(QWidget* target, QPoint at)
    {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, target->mapToGlobal(at), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        // Delivered at once and without taking ownership, so the event may live on the stack.
        QApplication::sendEvent(target, &doubleClick);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
    }

    // Makes the row of the item the current one.
    void MakeCurrent(const CCSBase& item)
    {
        // RowOf gives a source row, or -1 for an item without one. The assertion leaves this
        // helper alone, so the calling test would go on with its old current row.
        const int row = list->Model().RowOf(store.HandleOf(item));
        ASSERT_GE(row, 0);
        // The view's indexes belong to the proxy; a source index would be of the wrong model.
        list->setCurrentIndex(list->SortProxy().mapFromSource(list->Model().index(row, 0)));
    }

    // Gives null for an unknown name and for a kind without a list here, so that tests can handle
    // the five kinds through one base pointer.
    CCSBase* ItemOfKind(std::int32_t kind, const wchar_t* name) const
    {
        switch (kind) {
        case ItemClass: return store.FindItem<CCSClass>(name);
        case ItemAssociation: return store.FindItem<CCSAssociation>(name);
        case ItemEnumeration: return store.FindItem<CCSEnumeration>(name);
        case ItemClassView: return store.FindItem<CCSClassView>(name);
        case ItemCompositeView: return store.FindItem<CCSCompositeView>(name);
        default: return nullptr;
        }
    }

    // f called with the named item as its own kind, one of the four kinds
    // whose lists show descriptions.
    template <class F>
    auto WithDescribedItem(std::int32_t kind, const wchar_t* name, F f)
    {
        // Other kinds, associations included, fall through to composite views, so the caller must
        // keep to the four. The function passed takes a different type in each branch and has to
        // return the same type from all of them.
        switch (kind) {
        case ItemClass: return f(Item<CCSClass>(name));
        case ItemEnumeration: return f(Item<CCSEnumeration>(name));
        case ItemClassView: return f(Item<CCSClassView>(name));
        default: return f(Item<CCSCompositeView>(name));
        }
    }

    // Being a member of this class and not of its base, the list is destroyed before the store
    // that filled it.
    std::unique_ptr<ItemListCtrl> list;
};

TEST_F(ItemListOnFixture, EachKindShowsItsListedItemsWithTheirEffectiveValues)
{
    struct Case {
        std::int32_t kind;
        std::vector<std::wstring> titles;
        std::vector<int> widths;
        Rows rows;
    };
    // Rows are expected in index order. Anchor, bolt and Zeta appear as role classes of
    // associations but have no row in the class list.
    const std::vector<Case> cases = {
        {ItemClass,
         {L"Name", L"Display Name", L"Description"},
         {100, 100, 200},
         {{L"Pump", L"Centrifugal pump", L"Moves liquid."}, {L"Valve", L"", L"Stops the flow."}}},
        {ItemAssociation,
         {L"Name", L"Category", L"Role A Name", L"Role A Class", L"Role B Name", L"Role B Class"},
         {100, 100, 100, 100, 100, 100},
         {{L"Anchor Link", L"Mounting", L"Held", L"Pump", L"Holder", L"Anchor"},
          {L"Bolt Link", L"", L"Joined", L"Valve", L"Fastener", L"bolt"},
          {L"Zeta Link", L"", L"Front", L"Pump", L"Back", L"Zeta"}}},
        {ItemEnumeration,
         {L"Name", L"Category", L"Description"},
         {100, 100, 200},
         {{L"Colours", L"Finish", L"Paint colours."}}},
        {ItemClassView,
         {L"Name", L"Category", L"Description"},
         {100, 100, 200},
         {{L"Sheet", L"Sheets", L"Pump sheet."}}},
        {ItemCompositeView,
         {L"Name", L"Category", L"Description"},
         {100, 100, 200},
         {{L"Pump Data", L"Data", L"What a pump sheet shows."}}},
    };
    for (const Case& c : cases) {
        ItemListCtrl& shown = Show(c.kind);
        EXPECT_EQ(shown.ShownRows(), c.rows) << "kind " << c.kind;
        std::vector<std::wstring> titles;
        std::vector<int> widths;
        for (int column = 0; column < shown.model()->columnCount(); ++column) {
            titles.push_back(ToWide(shown.model()->headerData(column, Qt::Horizontal).toString()));
            widths.push_back(shown.columnWidth(column));
        }
        std::vector<int> scaled;
        // The widths above are unscaled. They go through the same scaling with the list's own
        // font, so the check holds whatever font the platform picks.
        for (const int width : c.widths) scaled.push_back(FontScaledPixels(width, shown.font()));
        EXPECT_EQ(titles, c.titles) << "kind " << c.kind;
        EXPECT_EQ(widths, scaled) << "kind " << c.kind;
        EXPECT_FALSE(shown.rootIsDecorated());
        EXPECT_EQ(shown.selectionBehavior(), QAbstractItemView::SelectRows);
    }
}

// A node view stays out of the list however it is filled or added to.
// A row shows a description's first line, cut to a few hundred characters,
// whether updated or filled; the item keeps the whole text.
TEST_F(ItemListOnFixture, DescriptionsShowTheirFirstLineCut)
{
    // The limit is 256 characters, and the dots come on top: a text of 256 stays whole, while one
    // of 257 shows 256 and three dots. A carriage return, a line feed or both together end the
    // first line.
    const std::wstring word(1000, L'w');
    const std::wstring cut = std::wstring(256, L'w') + L"...";
    struct Case {
        std::int32_t kind;
        const wchar_t* name;
        std::wstring description;
        std::wstring shown;
    };
    const std::vector<Case> cases = {
        {ItemClass, L"Pump", L"Moves liquid.\r\nQuietly, mostly.", L"Moves liquid."},
        {ItemEnumeration, L"Colours", L"Paint colours.\nOf the shell.", L"Paint colours."},
        {ItemClassView, L"Sheet", L"Old line end.\rNext line.", L"Old line end."},
        {ItemClassView, L"Sheet", word + L"\nmore", cut},
        {ItemCompositeView, L"Pump Data", word, cut},
        {ItemClass, L"Pump", std::wstring(256, L'x'), std::wstring(256, L'x')},
        {ItemClass, L"Pump", std::wstring(257, L'x'), std::wstring(256, L'x') + L"..."},
        {ItemEnumeration, L"Colours", L"One line.", L"One line."},
    };
    for (const Case& c : cases) {
        CCSBase* item = ItemOfKind(c.kind, c.name);
        ASSERT_NE(item, nullptr);
        ItemListCtrl& shown = Show(c.kind);
        // The cases share one store, so a later case for the same item overwrites the description
        // of the earlier one.
        const EditResult written =
            WithDescribedItem(c.kind, c.name, [&c](auto& described) { return described.SetDescription(c.description.c_str()); });
        ASSERT_EQ(written, EditResult::Written);
        // An updated row and a filled one both have to cut the text, so the same cell is checked
        // after each.
        shown.UpdateRow(store.HandleOf(*item));
        const int row = shown.Model().RowOf(store.HandleOf(*item));
        ASSERT_GE(row, 0);
        EXPECT_EQ(ToWide(shown.Model().index(row, 2).data().toString()), c.shown) << "kind " << c.kind;
        shown.Fill(&store);
        // Looked up again, because a fill builds the rows anew.
        const int filledRow = shown.Model().RowOf(store.HandleOf(*item));
        ASSERT_GE(filledRow, 0);
        EXPECT_EQ(ToWide(shown.Model().index(filledRow, 2).data().toString()), c.shown) << "kind " << c.kind;
        // The cut belongs to the display alone; the stored text must come back with its line ends.
        const std::wstring kept = WithDescribedItem(
            c.kind, c.name, [](auto& described) { return std::wstring(described.GetDescription()); });
        EXPECT_EQ(kept, c.description) << "kind " << c.kind;
    }
}

TEST_F(ItemListOnFixture, NodeViewsNeverShowInClassViews)
{
    ItemListCtrl& shown = Show(ItemClassView);
    CCSClassView* node = store.FindItem<CCSClassView>(L"{F7100000-0000-0000-0000-000000000002}");
    ASSERT_NE(node, nullptr);
    // Having a parent view is what makes it a node view. Without this check, the test could pass
    // on a view of another sort.
    ASSERT_TRUE(node->HasParentView());
    shown.AddRow(L"Hidden", node);
    shown.Fill(&store);
    // Added again after the fill, which would have wiped a row wrongly added before it.
    shown.AddRow(L"Hidden", node);
    EXPECT_EQ(Column(0), std::vector<std::wstring>{L"Sheet"});
    EXPECT_EQ(shown.Model().RowOf(store.HandleOf(*node)), -1);
}

TEST_F(ItemListOnFixture, HeaderClicksSortTheColumnOrdinallyAscendingThenReversed)
{
    ItemListCtrl& shown = Show(ItemAssociation);
    // This is the order of the association names, not yet of this column.
    EXPECT_EQ(Column(5), (std::vector<std::wstring>{L"Anchor", L"bolt", L"Zeta"}));
    ClickHeader(5);
    // Ordinal order compares character codes, so the capital Z (0x5A) comes before the small b
    // (0x62).
    EXPECT_EQ(Column(5), (std::vector<std::wstring>{L"Anchor", L"Zeta", L"bolt"}));
    ClickHeader(5);
    EXPECT_EQ(Column(5), (std::vector<std::wstring>{L"bolt", L"Zeta", L"Anchor"}));
    // Another column starts ascending again, even after a descending sort.
    ClickHeader(4);
    EXPECT_EQ(Column(4), (std::vector<std::wstring>{L"Back", L"Fastener", L"Holder"}));
    // A fill shows the index order again.
    shown.Fill(&store);
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"Anchor Link", L"Bolt Link", L"Zeta Link"}));
}

// A sort compares what the rows show now: after a row changed, went or came,
// a column sorted before is not sorted by its old texts. Rows that tie keep
// the order they were shown in, the index order after a fill, in either
// direction.
TEST_F(ItemListOnFixture, SortsCompareTheTextsShownNowAndTiesKeepTheIndexOrder)
{
    ItemListCtrl& shown = Show(ItemClass);
    CCSClass& pump = Item<CCSClass>(L"Pump");
    CCSClass& valve = Item<CCSClass>(L"Valve");
    shown.sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"Pump", L"Valve"}));
    // Sorting by another column first means that the next sort by description is a new one. It
    // must read the changed text, "Adjusts the flow.", and not reuse the order found before.
    shown.sortByColumn(0, Qt::AscendingOrder);
    ASSERT_EQ(valve.SetDescription(L"Adjusts the flow."), EditResult::Written);
    shown.UpdateRow(store.HandleOf(valve));
    shown.sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"Valve", L"Pump"}));

    CCSClass* motor = store.NewClass(L"Motor", nullptr);
    ASSERT_NE(motor, nullptr);
    ASSERT_EQ(motor->SetDescription(L"Adjusts the speed."), EditResult::Written);
    shown.sortByColumn(0, Qt::AscendingOrder);
    // Takes away the row and not the item, so the fill further down brings Valve back.
    shown.DeleteRow(store.HandleOf(valve));
    shown.AddRow(L"Motor", motor);
    shown.sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"Motor", L"Pump"}));

    ASSERT_EQ(motor->SetDescription(L"Same."), EditResult::Written);
    ASSERT_EQ(pump.SetDescription(L"Same."), EditResult::Written);
    shown.Fill(&store);
    shown.sortByColumn(2, Qt::AscendingOrder);
    // Valve's "Adjusts the flow." comes before the two equal texts, and Motor stays before Pump as
    // in the index.
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"Valve", L"Motor", L"Pump"}));
    shown.sortByColumn(2, Qt::DescendingOrder);
    // Reversing the ascending rows would give Pump, Motor, Valve. The tied rows keep their order
    // instead, so Motor still leads.
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"Motor", L"Pump", L"Valve"}));
}

TEST_F(ItemListOnFixture, AddedRowShowsTheGivenNameUntilUpdated)
{
    ItemListCtrl& shown = Show(ItemClass);
    CCSClass* motor = store.NewClass(L"Motor", nullptr);
    ASSERT_NE(motor, nullptr);
    ASSERT_EQ(motor->SetDescription(L"Drives the pump."), EditResult::Written);
    // The given text fills the name cell alone; the description already comes from the item.
    shown.AddRow(L"New Class", motor);
    EXPECT_EQ(shown.ShownRows(), (Rows{{L"New Class", L"", L"Drives the pump."},
                                       {L"Pump", L"Centrifugal pump", L"Moves liquid."},
                                       {L"Valve", L"", L"Stops the flow."}}));
    // The update reads the name from the item too, which replaces the given text.
    shown.UpdateRow(store.HandleOf(*motor));
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"Motor", L"Pump", L"Valve"}));
    // A second add of a listed item shows the name without a second row.
    shown.AddRow(L"zzz", motor);
    // The new text does not move the row: zzz stays on top.
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"zzz", L"Pump", L"Valve"}));
    // An item of another kind or store, or none, adds nothing.
    shown.AddRow(L"Colours", &Item<CCSEnumeration>(L"Colours"));
    shown.AddRow(L"Nothing", ItemPtr{});
    // The class in the other store has the right kind, so it has to be refused for its store.
    CVXClassStore other;
    shown.AddRow(L"Foreign", other.NewClass(L"Foreign", nullptr));
    EXPECT_EQ(shown.ShownRows().size(), 3u);
}

TEST_F(ItemListOnFixture, RowsFollowRenamesAndDeletesByHandle)
{
    ItemListCtrl& shown = Show(ItemClass);
    CCSClass* motor = store.NewClass(L"Motor", nullptr);
    shown.AddRow(L"Motor", motor);
    CCSClass& pump = Item<CCSClass>(L"Pump");
    CCSClass& valve = Item<CCSClass>(L"Valve");
    // Taken while the item is still in the store, for use after its deletion below.
    const ItemHandle valveHandle = store.HandleOf(valve);

    ASSERT_EQ(pump.SetName(L"Big Pump"), EditResult::Written);
    shown.UpdateRow(store.HandleOf(pump));
    // The handle outlives the rename, and the row keeps its place although Big Pump would sort
    // before Motor.
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"Motor", L"Big Pump", L"Valve"}));

    shown.DeleteRow(store.HandleOf(*motor));
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"Big Pump", L"Valve"}));
    // The rows after a deleted one are still found by their items.
    ASSERT_EQ(valve.SetDescription(L"Shuts off."), EditResult::Written);
    // Valve has moved from the third row to the second, so a row number remembered from before the
    // deletion would miss it.
    shown.UpdateRow(valveHandle);
    EXPECT_EQ(shown.ShownRows().back(), (std::vector<std::wstring>{L"Valve", L"", L"Shuts off."}));

    // Handles that name no row change nothing; a row whose item left the
    // store goes when it is updated.
    shown.UpdateRow(store.HandleOf(*motor));
    // An empty handle, a handle whose row is gone and one of another kind must all leave the two
    // rows alone.
    shown.DeleteRow(ItemHandle{});
    shown.UpdateRow(store.HandleOf(Item<CCSEnumeration>(L"Colours")));
    EXPECT_EQ(shown.ShownRows().size(), 2u);
    // A deleted row's item added again has one row, found by its item.
    shown.AddRow(L"Motor", motor);
    shown.UpdateRow(store.HandleOf(*motor));
    // The row comes back at its place in the index, between the other two, and not at the end.
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"Big Pump", L"Motor", L"Valve"}));
    shown.DeleteRow(store.HandleOf(*motor));
    // Made current so that its removal has to pass the current row on to the one that is left.
    MakeCurrent(valve);
    ASSERT_TRUE(valve.Delete(nullptr));
    // The store no longer has an item for this handle, and so the update removes the row instead
    // of refreshing it.
    shown.UpdateRow(valveHandle);
    EXPECT_EQ(Column(0), std::vector<std::wstring>{L"Big Pump"});
    EXPECT_EQ(ItemBaseOf(shown.CurrentItem()), &pump);
}

TEST_F(ItemListOnFixture, CurrentItemNeedsACurrentRow)
{
    ItemListCtrl& shown = Show(ItemEnumeration);
    // Qt keeps the current index and the selection apart. A row selected this way is highlighted
    // but not current, and CurrentItem goes by the current index.
    shown.setCurrentIndex(QModelIndex());
    shown.selectionModel()->select(shown.model()->index(0, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_TRUE(shown.selectionModel()->hasSelection());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(shown.CurrentItem()));

    MakeCurrent(Item<CCSEnumeration>(L"Colours"));
    const ItemPtr current = shown.CurrentItem();
    ASSERT_TRUE(std::holds_alternative<CCSEnumeration*>(current));
    EXPECT_EQ(std::get<CCSEnumeration*>(current), &Item<CCSEnumeration>(L"Colours"));

    shown.Clear();
    EXPECT_TRUE(std::holds_alternative<std::monostate>(shown.CurrentItem()));
    EXPECT_EQ(shown.model()->rowCount(), 0);
}

// The edit of the name column ends in the rename handler; the row then shows
// the item, so a name the store refuses (another class has it) shows the old.
TEST_F(ItemListOnFixture, LabelEditRenamesThroughTheHandlerAndShowsTheItemAfter)
{
    struct Case {
        std::wstring typed;
        int calls;
        std::wstring shownAfter;
    };
    // Valve is taken, so the handler is asked but the old name returns. A change of capitals
    // counts as a rename, while the unchanged name and an empty one do not reach the handler.
    const std::vector<Case> cases = {
        {L"Main Pump", 1, L"Main Pump"},
        {L"Valve", 1, L"Pump"},
        {L"pump", 1, L"pump"},
        {L"Pump", 0, L"Pump"},
        {L"", 0, L"Pump"},
    };
    for (const Case& c : cases) {
        ItemListCtrl& shown = Show(ItemClass);
        CCSClass& pump = Item<CCSClass>(L"Pump");
        std::vector<std::wstring> asked;
        std::vector<EditResult> results;
        // The handler refers to vectors of this pass, so it must not run after the pass ends; the
        // next Show drops the list together with it.
        shown.SetRenameHandler([&](std::int32_t kind, ItemPtr item, const std::wstring& name) {
            EXPECT_EQ(kind, ItemClass);
            ASSERT_TRUE(std::holds_alternative<CCSClass*>(item));
            asked.push_back(name);
            results.push_back(std::get<CCSClass*>(item)->SetName(name.c_str()));
        });
        MakeCurrent(pump);
        shown.StartRename();
        // The view gives the focus to the editor it opens, which is how the test gets hold of it.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << ToQString(c.typed).toStdString();
        EXPECT_EQ(ToWide(editor->text()), L"Pump");
        editor->setText(ToQString(c.typed));
        QTest::keyClick(editor, Qt::Key_Return);
        // The item delegate commits on Return through a queued call, so the handler has not run
        // until events are processed.
        QCoreApplication::processEvents();
        ASSERT_EQ(static_cast<int>(asked.size()), c.calls) << ToQString(c.typed).toStdString();
        if (c.calls > 0) {
            EXPECT_EQ(asked.front(), c.typed);
        }
        const int row = shown.Model().RowOf(store.HandleOf(pump));
        EXPECT_EQ(shown.Model().CellText(row, 0), c.shownAfter) << ToQString(c.typed).toStdString();
        // The next case expects to start from Pump in the same store.
        if (std::wstring(pump.GetName()) != L"Pump") {
            ASSERT_EQ(pump.SetName(L"Pump"), EditResult::Written);
        }
    }
}

TEST_F(ItemListOnFixture, OnlyTheNameColumnIsEdited)
{
    ItemListCtrl& shown = Show(ItemClass);
    EXPECT_TRUE(shown.model()->flags(shown.model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(shown.model()->flags(shown.model()->index(0, 1)) & Qt::ItemIsEditable);
    // With no current row there is nothing to rename, so no line edit may take the focus.
    shown.setCurrentIndex(QModelIndex());
    shown.StartRename();
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
}

TEST_F(ItemListOnFixture, DoubleClickOpensTheCurrentItemAsTheListsKind)
{
    struct Case {
        std::int32_t kind;
        const wchar_t* name;
        std::int32_t opensAs;
    };
    // The handler gets the list's own item but, except for associations, another kind than the
    // list's: a class opens as ItemAttribute.
    const std::vector<Case> cases = {
        {ItemClass, L"Pump", ItemAttribute},
        {ItemAssociation, L"Bolt Link", ItemAssociation},
        {ItemEnumeration, L"Colours", ItemEnumerationOption},
        {ItemClassView, L"Sheet", ItemClassViewAttribute},
        {ItemCompositeView, L"Pump Data", ItemCompositeViewAttribute},
    };
    for (const Case& c : cases) {
        ItemListCtrl& shown = Show(c.kind);
        std::vector<std::pair<std::int32_t, ItemPtr>> opened;
        shown.SetOpenHandler([&](std::int32_t kind, ItemPtr item) { opened.emplace_back(kind, item); });
        // Without a current row the handler is not called at all.
        shown.setCurrentIndex(QModelIndex());
        shown.OnDblClk();
        EXPECT_TRUE(opened.empty());

        const ItemHandle handle = store.HandleOf(*ItemOfKind(c.kind, c.name));
        // The second column is used, so opening does not depend on a click on the name.
        shown.setCurrentIndex(shown.SortProxy().mapFromSource(shown.Model().index(shown.Model().RowOf(handle), 1)));
        const QPoint at = shown.visualRect(shown.currentIndex()).center();
        DoubleClick(shown.viewport(), at);
        // One call for two presses: a single press must not open the item.
        ASSERT_EQ(opened.size(), 1u) << "kind " << c.kind;
        EXPECT_EQ(opened.front().first, c.opensAs);
        EXPECT_EQ(store.HandleOf(*ItemBaseOf(opened.front().second)), handle);
    }
}

// A right click anywhere in the list shows the list's menu, and the list
// takes the event so that no window above shows its own.
TEST_F(ItemListOnFixture, RightClickShowsTheMenuOfTheListsKind)
{
    for (std::int32_t kind : {ItemClass, ItemAssociation, ItemEnumeration, ItemClassView, ItemCompositeView}) {
        ItemListCtrl& shown = Show(kind);
        const std::vector<std::string> expected = vxtest::WorkspaceMenuTexts(kind);
        // Guards against two empty menus comparing as equal.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(vxtest::MenuTexts(*shown.CreateContextMenu()), expected) << "kind " << kind;
        // The first point lies on a row, the second near the lower edge of the 300 pixel high
        // list, below its few rows.
        for (const QPoint& at : {shown.visualRect(shown.model()->index(0, 0)).center(), QPoint(5, 280)}) {
            bool accepted = false;
            EXPECT_EQ(vxtest::MenuShownOn(*shown.viewport(), at, QContextMenuEvent::Mouse, accepted), expected)
                << "kind " << kind;
            EXPECT_TRUE(accepted);
        }
    }
}

} // namespace
