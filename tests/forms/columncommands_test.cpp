/*
 * Checks how header menu commands map to the columns of a form's list, and how a list's layout is
 * saved and reset. A layout exists in three places: the set per kind in ApplicationColumnSets, the
 * list's own copy filled by CreateListColumns, and the text values in the settings. SaveColumns
 * carries the list's header order and widths into the other two, while ResetColumns removes the
 * stored values and returns the kind's set to its defaults. The fake list and fake settings record
 * what reaches them, so no window or real settings store is needed.
 */
#include "forms/applicationcolumnsets.h"
#include "forms/columncommands.h"
#include "forms/columnsetdefaults.h"
#include "forms/columnsettestsupport.h"
#include "forms/fakecolumnsettings.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using vxtest::ColumnIds;
using vxtest::FakeColumnSettings;
using vxtest::Layout;

// A form's list as the column commands see it: a header order and widths by
// column id, and a record of what was asked of it.
class FakeColumnList final : public IColumnLayoutList {
public:
    CColumnSet& ColumnSet() override { return set; }
    bool FixedColumnScrolling() const override { return fixed; }
    std::vector<int> DisplayOrder() const override { return order; }
    // at() throws for an id without a width, so a test fails if the code asks for the width of a
    // column the list doesn't have.
    int ColumnWidth(int columnId) const override { return widths.at(columnId); }
    void ToggleColumn(int columnId) override { calls.push_back(L"toggle " + std::to_wstring(columnId)); }
    void HideAllColumns() override { calls.push_back(L"hide all"); }
    // Records the size of the set at the moment of the call, which shows what the list would have
    // been filled from.
    void ShowAllColumns() override { calls.push_back(L"show all " + std::to_wstring(set.Count())); }

    CColumnSet set;
    bool fixed = false;
    std::vector<int> order;
    std::map<int, int> widths;
    std::vector<std::wstring> calls;
};

class ColumnCommands : public ::testing::Test {
protected:
    ColumnCommands()
    {
        auto owned = std::make_unique<FakeColumnSettings>();
        // Taken before the move, as owned is null afterwards; the object then belongs to sets, so
        // this pointer is good only while sets lives.
        settings = owned.get();
        sets = std::make_unique<ApplicationColumnSets>(std::move(owned));
    }

    // A class form's list at its first update, every column 100 wide.
    FakeColumnList ClassList(bool fixed)
    {
        FakeColumnList list;
        list.fixed = fixed;
        // CreateListColumns fills list.set and returns the header columns. With fixed on, the
        // returned columns end in a filler that isn't in the set, so a class list gets 14 header
        // places for 13 entries.
        for (const ListColumnSpec& column : CreateListColumns(sets->Get(ItemClass), fixed, list.set)) {
            list.order.push_back(column.columnId);
            list.widths[column.columnId] = column.width;
        }
        return list;
    }

    FakeColumnSettings* settings = nullptr;
    std::unique_ptr<ApplicationColumnSets> sets;
};

struct CommandCase {
    int command;
    CSItemType kind;
    // Empty when the command names no column of that kind.
    std::optional<int> columnId;
};

TEST(ColumnCommandTable, CommandsAreFixedByTitleAndTranslatedPerKind)
{
    // One command can be a column in one kind and nothing in another: 33143 is id 5 in a composite
    // view and no column in a class. 33129 and 33147 lie just outside the column commands tried
    // here, 33130 to 33146, and enumerations have no column commands at all, not even for Name.
    const std::vector<CommandCase> cases{
        {33130, ItemClass, 0},          {33130, ItemClassView, 0},          {33130, ItemCompositeView, 0},
        {33131, ItemClass, 1},          {33131, ItemClassView, std::nullopt}, {33132, ItemClassView, 1},
        {33132, ItemCompositeView, std::nullopt}, {33134, ItemCompositeView, 6}, {33142, ItemClass, 12},
        {33143, ItemCompositeView, 5},  {33143, ItemClass, std::nullopt},   {33146, ItemClassView, 9},
        {33130, ItemEnumeration, std::nullopt}, {33133, ItemEnumeration, std::nullopt},
        {33129, ItemClass, std::nullopt}, {33147, ItemClassView, std::nullopt},
    };
    for (const CommandCase& c : cases) {
        EXPECT_EQ(ColumnIdOfCommand(c.command, c.kind), c.columnId) << c.command << " kind " << c.kind;
    }
}

TEST(ColumnCommandTable, HeaderMenuListsTheKindsColumnsThenResetAndSave)
{
    std::vector<int> commands;
    std::vector<std::wstring> titles;
    for (const HeaderMenuCommand& entry : HeaderMenuCommands(ItemCompositeView)) {
        commands.push_back(entry.command);
        titles.push_back(entry.title);
    }
    // The order follows the column ids and not the command numbers: 33134 is id 6 in this kind and
    // so comes after 33143, which is id 5. The last two are Reset Columns, 33197, and Save
    // Columns, 33129.
    EXPECT_EQ(commands, (std::vector<int>{33130, 33133, 33136, 33137, 33140, 33143, 33134, 33197, 33129}));
    EXPECT_EQ(titles.back(), L"Save Columns");
    EXPECT_EQ(titles[titles.size() - 2], L"Reset Columns");
    EXPECT_TRUE(HeaderMenuCommands(ItemEnumeration).empty());
}

TEST_F(ColumnCommands, NameIsDisabledAndChecksFollowTheShownColumns)
{
    FakeColumnList list;
    CreateListColumns(sets->Get(ItemCompositeView), false, list.set);
    // Id 5 is Route, which the composite view's defaults contain; the optional is dereferenced
    // unchecked and would be empty for a kind without that id.
    list.set[*list.set.IndexOfColumnId(5)].shown = false;

    const ColumnCommandState name = StateOfColumnCommand(33130, ItemCompositeView, list.set);
    const ColumnCommandState route = StateOfColumnCommand(33143, ItemCompositeView, list.set);
    const ColumnCommandState type = StateOfColumnCommand(33136, ItemCompositeView, list.set);
    const ColumnCommandState units = StateOfColumnCommand(33144, ItemCompositeView, list.set);
    EXPECT_FALSE(name.enabled);
    EXPECT_TRUE(route.enabled);
    EXPECT_FALSE(route.checked);
    EXPECT_TRUE(type.enabled);
    EXPECT_TRUE(type.checked);
    EXPECT_FALSE(units.enabled) << "composite views have no Units column";

    // A command whose state is disabled returns false and leaves the list alone, so the toggle of
    // Route is the only call recorded.
    EXPECT_FALSE(RunColumnCommand(33130, ItemCompositeView, list));
    EXPECT_FALSE(RunColumnCommand(33144, ItemCompositeView, list));
    EXPECT_TRUE(RunColumnCommand(33143, ItemCompositeView, list));
    EXPECT_EQ(list.calls, (std::vector<std::wstring>{L"toggle 5"}));
}

TEST_F(ColumnCommands, CreatingColumnsCopiesTheSetAndAddsTheFillerLast)
{
    // The three texts are Insert, Width and PosOrder: Name comes first, then Integer Value, then
    // Status, and Description is hidden.
    settings->Column(L"EnumerationColumns", L"Name", L"1", L"80", L"0");
    settings->Column(L"EnumerationColumns", L"Description", L"0", L"90", L"3");
    settings->Column(L"EnumerationColumns", L"Integer Value", L"1", L"70", L"1");
    settings->Column(L"EnumerationColumns", L"Status", L"1", L"60", L"2");
    // Makes the sets read the values just written to the settings.
    sets->Reload(ItemEnumeration);

    CColumnSet listSet;
    const std::vector<ListColumnSpec> plain = CreateListColumns(sets->Get(ItemEnumeration), false, listSet);
    // Filling the same listSet a second time replaces its entries; appending would give eight and
    // break the layout comparison below.
    const std::vector<ListColumnSpec> fixed = CreateListColumns(sets->Get(ItemEnumeration), true, listSet);

    EXPECT_EQ(Layout(listSet), Layout(sets->Get(ItemEnumeration)));
    // Three of the four entries are shown. The hidden Description stays in the set but gets no
    // header column.
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain[1].title, L"Integer Value");
    EXPECT_EQ(plain[1].width, 70);
    EXPECT_EQ(plain[1].columnId, 2);
    ASSERT_EQ(fixed.size(), 4u);
    EXPECT_EQ(fixed.back().title, L"");
    EXPECT_EQ(fixed.back().width, 0);
    // The filler's id is the number of entries in the set, hidden ones included: 4 and not 3, so
    // it can't be taken for Status, whose id is 3.
    EXPECT_EQ(fixed.back().columnId, 4);
}

TEST_F(ColumnCommands, SaveColumnsStoresTheHeaderOrderAndWidths)
{
    FakeColumnList list = ClassList(false);
    // Type, id 6, has moved to place 1 and Description, id 3, to the end, place 12. These places
    // are what PosOrder must hold afterwards.
    list.order = {0, 6, 1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 3};
    list.widths[6] = 150;
    // A copy, so that the comparison after the save is against the earlier state.
    const CColumnSet classViewBefore = sets->Get(ItemClassView);

    SaveColumns(ItemClass, list, *sets);

    EXPECT_EQ(settings->values.at({L"ClassColumns", L"Type", L"PosOrder"}), L"1");
    EXPECT_EQ(settings->values.at({L"ClassColumns", L"Type", L"Width"}), L"150");
    EXPECT_EQ(settings->values.at({L"ClassColumns", L"Description", L"PosOrder"}), L"12");
    EXPECT_EQ(ColumnIds(sets->Get(ItemClass)), list.order) << "forms opened later take the saved layout";
    EXPECT_EQ(Layout(sets->Get(ItemClassView)), Layout(classViewBefore));
    EXPECT_FALSE(settings->HasKindGroup(L"ClassViewColumns"));
}

TEST_F(ColumnCommands, SaveAfterFixedColumnScrollingStoresTheTreeColumnFirstWithoutFiller)
{
    FakeColumnList list = ClassList(true);
    ASSERT_EQ(list.order.back(), 13) << "the filler follows the class's 13 columns";
    // Columns 1 and 2 scrolled out to the left, moved before the tree column.
    list.order = {1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

    SaveColumns(ItemClass, list, *sets);

    // The tree column, id 0, is put back in front and the others keep their relative order, so 1,
    // 2, 0, 3 becomes 0, 1, 2, 3. Id 13 is dropped.
    EXPECT_EQ(ColumnIds(sets->Get(ItemClass)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(settings->values.at({L"ClassColumns", L"Name", L"PosOrder"}), L"0");
    EXPECT_EQ(settings->values.at({L"ClassColumns", L"Source", L"PosOrder"}), L"1");
    // Each of the 13 columns stores three values: Insert, Width and PosOrder.
    EXPECT_EQ(settings->values.size(), 13u * 3u) << "nothing is stored for the filler";
}

TEST_F(ColumnCommands, SaveReadsAtMostThirtyHeaderPlaces)
{
    FakeColumnList list = ClassList(false);
    // The real columns now start at place 30, just past the last one read, so the save finds none
    // of them and the set keeps its default order. Id 99 has no width either, so asking for it
    // would throw.
    list.order.insert(list.order.begin(), 30, 99);  // places that name no column of the set
    SaveColumns(ItemClass, list, *sets);
    EXPECT_EQ(settings->values.at({L"ClassColumns", L"Name", L"PosOrder"}), L"0") << "never reached, kept";
    EXPECT_EQ(ColumnIds(sets->Get(ItemClass)), ColumnIds(DefaultColumnSet(ItemClass)));
}

TEST_F(ColumnCommands, ResetColumnsRemovesTheLayoutAndShowsEveryColumn)
{
    FakeColumnList list = ClassList(false);
    list.order = {0, 6, 1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 3};
    // Saving first gives the reset a stored layout to remove; the ASSERT below makes sure that it
    // is there.
    SaveColumns(ItemClass, list, *sets);
    ASSERT_TRUE(settings->HasKindGroup(L"ClassColumns"));

    ResetColumns(ItemClass, list, *sets);

    EXPECT_FALSE(settings->HasKindGroup(L"ClassColumns"));
    EXPECT_EQ(Layout(sets->Get(ItemClass)), Layout(DefaultColumnSet(ItemClass)));
    // The order matters: the columns are hidden first, then all 13 entries of the list's set are
    // shown.
    EXPECT_EQ(list.calls, (std::vector<std::wstring>{L"hide all", L"show all 13"}));
}

} // namespace
