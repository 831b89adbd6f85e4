#include "app/workspace/lists/itemlistctrl.h"

#include "app/workspace/lists/itemlistmodel.h"
#include "app/workspace/lists/itemlistsortproxy.h"
#include "classstore/allitemkinds.h"
#include "itemlistfixture.h"
#include "shell/itemoperations.h"
#include "shell/qstringwide.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Names = std::vector<std::wstring>;

// A class list over five classes whose descriptions tie in threes: ordinally
// "B" < "b" < "m". Every signal and index of the list's model goes through a
// tester that stops at the first one out of line.
class ClassList {
public:
    ClassList()
    {
        const std::pair<const wchar_t*, const wchar_t*> classes[] = {
            {L"A1", L"m"}, {L"A2", L"b"}, {L"A3", L"m"}, {L"A4", L"B"}, {L"A5", L"m"}};
        for (const auto& [name, description] : classes) NewClass(name, description);
        list.Fill(&store);
        QObject::connect(list.model(), &QAbstractItemModel::layoutChanged, [this] { ++layoutChanges; });
        QObject::connect(list.model(), &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                             EXPECT_EQ(topLeft.row(), bottomRight.row());
                             changedCells.emplace_back(NameAt(topLeft), topLeft.column(), bottomRight.column());
                         });
    }

    CCSClass& NewClass(const wchar_t* name, const wchar_t* description)
    {
        CCSClass* made = store.NewClass(name, nullptr);
        EXPECT_NE(made, nullptr) << ToQString(name).toStdString();
        EXPECT_EQ(made->SetDescription(description), EditResult::Written);
        return *made;
    }

    CCSClass& Class(const wchar_t* name)
    {
        CCSClass* found = store.FindItem<CCSClass>(name);
        EXPECT_NE(found, nullptr) << ToQString(name).toStdString();
        return *found;
    }

    // The class's description changed and its row told.
    void Describe(const wchar_t* name, const wchar_t* description)
    {
        CCSClass& item = Class(name);
        ASSERT_EQ(item.SetDescription(description), EditResult::Written);
        list.UpdateRow(store.HandleOf(item));
    }

    // The name column as shown.
    Names Shown() const
    {
        Names names;
        for (const auto& row : list.ShownRows()) names.push_back(row.front());
        return names;
    }

    // The row as shown of the class's cell in the column.
    QModelIndex ShownIndex(const wchar_t* name, int column)
    {
        const int row = list.Model().RowOf(store.HandleOf(Class(name)));
        return list.SortProxy().mapFromSource(list.Model().index(row, column));
    }

    // The class shown at a row of the list's model; empty for none.
    std::wstring NameAt(const QModelIndex& shown)
    {
        if (!shown.isValid()) return {};
        return list.Model().CellText(list.SortProxy().SourceRow(shown.row()), 0);
    }

    CVXClassStore store;
    vxtest::IdleCommandOwner owner;
    ItemListCtrl list{ItemClass, owner};
    QAbstractItemModelTester tester{list.model(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    int layoutChanges = 0;
    // Each change of cells told by the list's model: the class whose row it
    // names where it shows, and the first and last column.
    std::vector<std::tuple<std::wstring, int, int>> changedCells;
};

struct SortStep {
    int column;
    Qt::SortOrder order;
};

// Rows that tie keep the order they showed in before the sort, whichever the
// direction: the model's order after a fill, the last sort's after a sort by
// another column. A sort by no column shows the model's order; a sort asked
// again in the same direction changes nothing, not even the layout.
TEST(ItemListSortTest, TiesKeepTheOrderTheyShowedIn)
{
    struct Case {
        SortStep sort;
        Names shown;
        int layoutChanges;
    };
    const Case steps[] = {
        {{2, Qt::AscendingOrder}, {L"A4", L"A2", L"A1", L"A3", L"A5"}, 1},
        {{2, Qt::DescendingOrder}, {L"A1", L"A3", L"A5", L"A2", L"A4"}, 1},
        {{2, Qt::DescendingOrder}, {L"A1", L"A3", L"A5", L"A2", L"A4"}, 0},
        {{0, Qt::DescendingOrder}, {L"A5", L"A4", L"A3", L"A2", L"A1"}, 1},
        {{2, Qt::AscendingOrder}, {L"A4", L"A2", L"A5", L"A3", L"A1"}, 1},
        {{2, Qt::DescendingOrder}, {L"A5", L"A3", L"A1", L"A2", L"A4"}, 1},
        {{-1, Qt::AscendingOrder}, {L"A1", L"A2", L"A3", L"A4", L"A5"}, 1},
        {{2, Qt::DescendingOrder}, {L"A1", L"A3", L"A5", L"A2", L"A4"}, 1},
        {{0, Qt::AscendingOrder}, {L"A1", L"A2", L"A3", L"A4", L"A5"}, 1},
    };
    ClassList classes;
    int step = 0;
    for (const Case& c : steps) {
        ++step;
        classes.layoutChanges = 0;
        classes.list.sortByColumn(c.sort.column, c.sort.order);
        EXPECT_EQ(classes.Shown(), c.shown) << "step " << step;
        EXPECT_EQ(classes.layoutChanges, c.layoutChanges) << "step " << step;
        EXPECT_EQ(classes.list.header()->sortIndicatorSection(), c.sort.column) << "step " << step;
    }
    // A fill shows the model's order and no sort indicator.
    classes.list.sortByColumn(2, Qt::AscendingOrder);
    classes.list.Fill(&classes.store);
    EXPECT_EQ(classes.Shown(), (Names{L"A1", L"A2", L"A3", L"A4", L"A5"}));
    EXPECT_EQ(classes.list.header()->sortIndicatorSection(), -1);
}

// A row added while sorted goes by its texts to the end of the rows it ties
// with, in either direction; unsorted, it shows at its place in the model.
// An add for an item that has a row renames the row, which moves like any
// row whose sorted text changed.
TEST(ItemListSortTest, RowsAddedWhileSortedGoAfterTheirTies)
{
    struct Case {
        SortStep sort;
        const wchar_t* added;
        const wchar_t* description;
        Names shown;
    };
    const Case cases[] = {
        {{-1, Qt::AscendingOrder}, L"A35", L"m", {L"A1", L"A2", L"A3", L"A35", L"A4", L"A5"}},
        {{2, Qt::AscendingOrder}, L"A0", L"m", {L"A4", L"A2", L"A1", L"A3", L"A5", L"A0"}},
        {{2, Qt::AscendingOrder}, L"A0", L"b", {L"A4", L"A2", L"A0", L"A1", L"A3", L"A5"}},
        {{2, Qt::AscendingOrder}, L"A6", L"0", {L"A6", L"A4", L"A2", L"A1", L"A3", L"A5"}},
        {{2, Qt::DescendingOrder}, L"A0", L"m", {L"A1", L"A3", L"A5", L"A0", L"A2", L"A4"}},
        {{2, Qt::DescendingOrder}, L"A0", L"a", {L"A1", L"A3", L"A5", L"A2", L"A0", L"A4"}},
        {{2, Qt::DescendingOrder}, L"A6", L"z", {L"A6", L"A1", L"A3", L"A5", L"A2", L"A4"}},
        {{0, Qt::AscendingOrder}, L"A35", L"z", {L"A1", L"A2", L"A3", L"A35", L"A4", L"A5"}},
        {{0, Qt::DescendingOrder}, L"A35", L"z", {L"A5", L"A4", L"A35", L"A3", L"A2", L"A1"}},
    };
    for (const Case& c : cases) {
        ClassList classes;
        classes.list.sortByColumn(c.sort.column, c.sort.order);
        classes.list.AddRow(c.added, &classes.NewClass(c.added, c.description));
        EXPECT_EQ(classes.Shown(), c.shown) << ToQString(c.added).toStdString() << " " << c.sort.column;
    }
    ClassList classes;
    classes.list.sortByColumn(0, Qt::AscendingOrder);
    classes.list.AddRow(L"A9", &classes.Class(L"A2"));
    EXPECT_EQ(classes.Shown(), (Names{L"A1", L"A3", L"A4", L"A5", L"A9"}));
}

// A row whose texts change moves to its place by its texts when it no longer
// stands in order with the rows beside it, to the end of the rows it ties
// with; a row still in order stays, even among new ties. Unsorted, a row
// never moves. Either way the change of its cells names the row where it
// shows after.
TEST(ItemListSortTest, ARowWhoseSortedTextChangesMovesToItsPlace)
{
    struct Case {
        SortStep sort;
        const wchar_t* changed;
        const wchar_t* description;
        Names shown;
        int layoutChanges;
    };
    const Case cases[] = {
        {{2, Qt::AscendingOrder}, L"A1", L"a", {L"A4", L"A1", L"A2", L"A3", L"A5"}, 1},
        {{2, Qt::AscendingOrder}, L"A5", L"0", {L"A5", L"A4", L"A2", L"A1", L"A3"}, 1},
        {{2, Qt::AscendingOrder}, L"A1", L"z", {L"A4", L"A2", L"A3", L"A5", L"A1"}, 1},
        {{2, Qt::AscendingOrder}, L"A1", L"b", {L"A4", L"A2", L"A1", L"A3", L"A5"}, 0},
        {{2, Qt::AscendingOrder}, L"A2", L"m", {L"A4", L"A2", L"A1", L"A3", L"A5"}, 0},
        {{2, Qt::AscendingOrder}, L"A3", L"B", {L"A4", L"A3", L"A2", L"A1", L"A5"}, 1},
        {{2, Qt::DescendingOrder}, L"A1", L"b", {L"A3", L"A5", L"A2", L"A1", L"A4"}, 1},
        {{2, Qt::DescendingOrder}, L"A4", L"z", {L"A4", L"A1", L"A3", L"A5", L"A2"}, 1},
        {{2, Qt::DescendingOrder}, L"A5", L"c", {L"A1", L"A3", L"A5", L"A2", L"A4"}, 0},
        {{0, Qt::DescendingOrder}, L"A3", L"a", {L"A5", L"A4", L"A3", L"A2", L"A1"}, 0},
        {{-1, Qt::AscendingOrder}, L"A1", L"z", {L"A1", L"A2", L"A3", L"A4", L"A5"}, 0},
    };
    for (const Case& c : cases) {
        ClassList classes;
        classes.list.sortByColumn(c.sort.column, c.sort.order);
        classes.layoutChanges = 0;
        classes.Describe(c.changed, c.description);
        const std::string label = ToQString(c.changed).toStdString() + " " + ToQString(c.description).toStdString();
        EXPECT_EQ(classes.Shown(), c.shown) << label;
        EXPECT_EQ(classes.layoutChanges, c.layoutChanges) << label;
        using Changed = std::tuple<std::wstring, int, int>;
        EXPECT_EQ(classes.changedCells, std::vector<Changed>{Changed(c.changed, 0, 2)}) << label;
    }
    // A rename while sorted by name.
    ClassList classes;
    classes.list.sortByColumn(0, Qt::AscendingOrder);
    ASSERT_EQ(classes.Class(L"A2").SetName(L"A9"), EditResult::Written);
    classes.list.UpdateRow(classes.store.HandleOf(classes.Class(L"A9")));
    EXPECT_EQ(classes.Shown(), (Names{L"A1", L"A3", L"A4", L"A5", L"A9"}));
}

// A removal leaves the other rows where they are; rows after it in the model
// are still found and placed by their texts.
TEST(ItemListSortTest, RowsRemovedWhileSortedLeaveTheOthersInPlace)
{
    struct Case {
        SortStep sort;
        const wchar_t* removed;
        Names shown;
        // Then A5 described "a" and a class A0 described "b" added.
        Names shownAfterChanges;
    };
    const Case cases[] = {
        {{2, Qt::AscendingOrder},
         L"A2",
         {L"A4", L"A1", L"A3", L"A5"},
         {L"A4", L"A5", L"A0", L"A1", L"A3"}},
        {{2, Qt::DescendingOrder},
         L"A1",
         {L"A3", L"A5", L"A2", L"A4"},
         {L"A3", L"A2", L"A0", L"A5", L"A4"}},
        {{-1, Qt::AscendingOrder},
         L"A3",
         {L"A1", L"A2", L"A4", L"A5"},
         {L"A0", L"A1", L"A2", L"A4", L"A5"}},
        {{0, Qt::DescendingOrder},
         L"A5",
         {L"A4", L"A3", L"A2", L"A1"},
         {L"A4", L"A3", L"A2", L"A1", L"A0"}},
    };
    for (const Case& c : cases) {
        ClassList classes;
        classes.list.sortByColumn(c.sort.column, c.sort.order);
        classes.list.DeleteRow(classes.store.HandleOf(classes.Class(c.removed)));
        EXPECT_EQ(classes.Shown(), c.shown) << ToQString(c.removed).toStdString();
        if (std::wstring(c.removed) != L"A5") classes.Describe(L"A5", L"a");
        classes.list.AddRow(L"A0", &classes.NewClass(L"A0", L"b"));
        EXPECT_EQ(classes.Shown(), c.shownAfterChanges) << ToQString(c.removed).toStdString();
    }
}

// The model filled again while the list is sorted shows sorted at once, ties
// in the model's order; an empty list sorted keeps its column and shows its
// header.
TEST(ItemListSortTest, AModelFilledAgainWhileSortedShowsSorted)
{
    ClassList classes;
    classes.list.sortByColumn(0, Qt::DescendingOrder);
    classes.list.sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(classes.Shown(), (Names{L"A4", L"A2", L"A5", L"A3", L"A1"}));
    classes.list.Model().Fill(&classes.store);
    EXPECT_EQ(classes.Shown(), (Names{L"A4", L"A2", L"A1", L"A3", L"A5"}));
    classes.list.sortByColumn(2, Qt::DescendingOrder);
    EXPECT_EQ(classes.Shown(), (Names{L"A1", L"A3", L"A5", L"A2", L"A4"}));

    classes.list.Model().Clear();
    EXPECT_EQ(classes.list.model()->rowCount(), 0);
    classes.list.sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(ToWide(classes.list.model()->headerData(0, Qt::Horizontal).toString()), L"Name");
    EXPECT_EQ(ToWide(classes.list.model()->headerData(2, Qt::Horizontal).toString()), L"Description");
    classes.list.Model().Fill(&classes.store);
    EXPECT_EQ(classes.Shown(), (Names{L"A5", L"A4", L"A3", L"A2", L"A1"}));
    classes.list.Model().Clear();
    classes.list.sortByColumn(2, Qt::AscendingOrder);
    classes.list.Model().Fill(&classes.store);
    EXPECT_EQ(classes.Shown(), (Names{L"A4", L"A2", L"A1", L"A3", L"A5"}));
}

// The current row, the selection and any other index kept by the view follow
// their rows through sorts both ways and none, a row moved by its texts, and
// rows added and removed around them.
TEST(ItemListSortTest, CurrentRowSelectionAndKeptIndexesFollowTheirRows)
{
    ClassList classes;
    ItemListCtrl& list = classes.list;
    list.setCurrentIndex(classes.ShownIndex(L"A3", 1));
    const QPersistentModelIndex kept(classes.ShownIndex(L"A1", 2));
    const auto check = [&](const std::string& step) {
        EXPECT_EQ(ItemBaseOf(list.CurrentItem()), &classes.Class(L"A3")) << step;
        EXPECT_EQ(list.currentIndex().column(), 1) << step;
        const QModelIndexList selected = list.selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1) << step;
        EXPECT_EQ(classes.NameAt(selected.front()), L"A3") << step;
        EXPECT_EQ(classes.NameAt(kept), L"A1") << step;
        EXPECT_EQ(kept.column(), 2) << step;
    };
    check("start");
    list.sortByColumn(2, Qt::AscendingOrder);
    check("ascending");
    list.sortByColumn(2, Qt::DescendingOrder);
    check("descending");
    classes.Describe(L"A3", L"0");
    EXPECT_EQ(classes.Shown(), (Names{L"A1", L"A5", L"A2", L"A4", L"A3"}));
    check("moved by its text");
    list.AddRow(L"A0", &classes.NewClass(L"A0", L"z"));
    check("a row added before it");
    list.DeleteRow(classes.store.HandleOf(classes.Class(L"A2")));
    check("a row removed before it");
    list.sortByColumn(0, Qt::DescendingOrder);
    check("by another column");
    list.sortByColumn(-1, Qt::AscendingOrder);
    EXPECT_EQ(classes.Shown(), (Names{L"A0", L"A1", L"A3", L"A4", L"A5"}));
    check("unsorted");
}

} // namespace
