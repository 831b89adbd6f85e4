/*
 * Drives EnumerationRows over an in-memory class store and checks the option objects, library
 * flags and listener calls that result. The fixture puts two definitions of one enumeration into
 * the store, hands its handle to the rows object, and lets a test fill tree items that carry
 * nothing but a key. Edits then go in through the cell calls, and the outcome is read back both
 * from the cells and from the definitions underneath. Items must be filled before a row can be
 * looked up, and changes made straight to a definition come before that fill unless a test wants a
 * stale row.
 */
#include "forms/enumform/enumerationrows.h"
#include "forms/enumform/enumerationstatus.h"

#include "classstore/cstestsupport.h"
#include "classstore/vxclassstore.h"
#include "forms/treeitem.h"
#include "globalinclude/capturingsinks.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/format.h"
#include "viewsunits/csenumeration.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vxtest::Named;
using vxtest::StoreLibraries;
using vxtest::TestGuid;
using Names = std::vector<std::wstring>;

// Each kind of notification goes to its own list, so a test can check count and order within one
// kind but not between kinds.
class RecordingRowsListener final : public IEnumerationRowsListener {
public:
    void RowReplaced(std::int64_t key) override { replaced.push_back(key); }
    void OptionNamesTooLong(std::size_t length) override { tooLong.push_back(length); }
    void EditRefused(const std::wstring& reason) override { refusals.push_back(reason); }

    std::vector<std::int64_t> replaced;
    std::vector<std::size_t> tooLong;
    std::vector<std::wstring> refusals;
};

// The defaults let a test name just what matters: {L"Red", 9} is an Enabled option with value 9.
struct EnumOptionSetup {
    const wchar_t* name;
    std::int32_t value = 0;
    OptionStatus status = OptionStatusEnabled;
};

// Options are appended in list order, so the first entry becomes Options[0]. Returning the same
// definition lets the call sit inside AddDefinition(), around Named().
COMEnumeration& WithEnumerationOptions(COMEnumeration& definition, std::initializer_list<EnumOptionSetup> options)
{
    for (const EnumOptionSetup& setup : options) {
        COMOption& option = definition.AddOption();
        option.Name.Assign(setup.name);
        option.IntegerValue = setup.value;
        option.Status = setup.status;
    }
    return definition;
}

// Colour: a primary in a compiled include with Blue and Red, extended in the
// root with Red and Green, so the rows are Red, Green, Blue.
class EnumerationRowsTest : public ::testing::Test {
protected:
    // Members are built in declaration order, not in the order written here: store must stay
    // declared before libraries and rows, which take it. Destruction runs backwards, so rows goes
    // before the listener and the store it refers to.
    EnumerationRowsTest() : capture(LogSeverity::Detail), libraries(store), rows(store)
    {
        compiled = &libraries.Add({L"Base", 1, true});
        // Red has the value 9 here and 1 in the root, so a cell that shows 1 proves the root's
        // option won.
        colour = &store.FindOrCreateItem<CCSEnumeration>(L"Colour");
        colour->AddDefinition(WithEnumerationOptions(Named(compiled->AddEnumeration(), L"Colour", TestGuid(1)),
                                                     {{L"Blue", 3, OptionStatusEnabled}, {L"Red", 9}}));
        colour->AddDefinition(WithEnumerationOptions(
            Named(libraries.Root().AddEnumeration(), L"Colour", {}, TestGuid(1)),
            {{L"Red", 1, OptionStatusEnabled}, {L"Green", 2, OptionStatusDisabled}}));
        rows.SetEnumeration(store.HandleOf(*colour));
        rows.SetListener(&listener);
    }

    // One top-level row per option, as the form fills its list.
    void FillRows()
    {
        // Destroys the earlier items, so a reference obtained from Row() does not survive a second
        // fill.
        items.clear();
        for (std::int64_t key : rows.Fill()) {
            auto item = std::make_unique<CTreeItem>();
            // The key is the item's sole link to its option; the row calls look the option up from
            // it.
            item->data = key;
            items.push_back(std::move(item));
        }
    }
    // Searches by the name a row has now. After a rename, use the new name or the index in items.
    // A miss throws, which ends the test instead of handing out a null row.
    CTreeItem& Row(const wchar_t* name)
    {
        for (const auto& item : items) {
            if (rows.NameEquals(*item, name)) return *item;
        }
        throw std::logic_error("no row of that name");
    }
    Names Column(int columnId)
    {
        Names texts;
        for (const auto& item : items) texts.push_back(rows.CellText(*item, columnId));
        return texts;
    }
    // Relies on the root's definition being the last one added to the enumeration, as the
    // constructor leaves it. A test that adds a further definition should not count on this.
    COMEnumeration& RootDefinition() const { return *colour->GetDefinitions().back(); }

    vxtest::ScopedModuleCapture capture;
    CVXClassStore store;
    StoreLibraries libraries;
    COMVXClassLibrary* compiled = nullptr;
    CCSEnumeration* colour = nullptr;
    RecordingRowsListener listener;
    EnumerationRows rows;
    std::vector<std::unique_ptr<CTreeItem>> items;
};

TEST_F(EnumerationRowsTest, ShowsTheEffectiveOptionsWithACompiledDuplicateOnce)
{
    FillRows();
    // The root's options come first in their own order, then the compiled ones whose names are not
    // yet listed. The compiled Red drops out, so the values read 1, 2, 3 and not 9.
    EXPECT_EQ(Column(kEnumerationName), (Names{L"Red", L"Green", L"Blue"}));
    EXPECT_EQ(Column(kEnumerationIntegerValue), (Names{L"1", L"2", L"3"}));
    EXPECT_EQ(Column(kEnumerationStatus), (Names{L"Enabled", L"Disabled", L"Enabled"}));

    EXPECT_TRUE(rows.IsLive(*items[0]));
    // Two ways of not being live: an item without a key, and one whose key 999 was not handed out
    // by Fill().
    CTreeItem stranger;
    EXPECT_FALSE(rows.IsLive(stranger));
    stranger.data = std::int64_t{999};
    EXPECT_FALSE(rows.IsLive(stranger));
}

// The cases show uneven matching: "c" and "compulsive" already count as Compulsory, while Disabled
// and Deprecated need the whole word in either case. What matches nothing becomes Enabled, even
// "Disabled " with its trailing blank.
TEST(EnumerationStatus, ReadsAStatusFromAnyText)
{
    const struct {
        const wchar_t* text;
        OptionStatus status;
    } cases[] = {{L"c", OptionStatusCompulsory},         {L"compulsive", OptionStatusCompulsory},
                 {L"Compulsory", OptionStatusCompulsory}, {L"DISABLED", OptionStatusDisabled},
                 {L"disabled", OptionStatusDisabled},     {L"deprecated", OptionStatusDeprecated},
                 {L"Deprecated", OptionStatusDeprecated}, {L"Disabled ", OptionStatusEnabled},
                 {L"foo", OptionStatusEnabled},           {L"", OptionStatusEnabled}};
    for (const auto& each : cases) EXPECT_EQ(ParseOptionStatus(each.text), each.status) << each.text;
    EXPECT_EQ(OptionStatusWord(OptionStatusDeprecated), L"Deprecated");
    // A number without a status word gives an empty text, not a failure.
    EXPECT_EQ(OptionStatusWord(7), L"");
}

TEST_F(EnumerationRowsTest, CellTextsCutTrailingBlanksAndShowNothingForAnOptionThatWent)
{
    RootDefinition().Options[0]->Description.Assign(L"warm \r\n");
    // 9 matches no status word, so the cell must come out empty while the option itself stays
    // live.
    RootDefinition().Options[0]->Status = static_cast<OptionStatus>(9);
    FillRows();
    EXPECT_EQ(rows.CellText(Row(L"Red"), kEnumerationDescription), L"warm");
    EXPECT_EQ(rows.CellText(Row(L"Red"), kEnumerationStatus), L"");

    // Keep the reference: once the option is gone its name cell is empty, so a search by name can
    // no longer be used to reach the row.
    CTreeItem& green = Row(L"Green");
    // Removed through the enumeration and not through rows, so the row has to notice by itself
    // that its key leads nowhere.
    ASSERT_EQ(colour->RemoveOption(*rows.OptionOf(green)), EditResult::Written);
    EXPECT_FALSE(rows.IsLive(green));
    EXPECT_EQ(rows.CellText(green, kEnumerationName), L"");
    EXPECT_FALSE(rows.IsCellEditable(green, kEnumerationName));
    // Writing to a dead row must do nothing; in particular it must not bring an option back, as
    // the two remaining names show.
    rows.SetCellText(green, kEnumerationName, L"Back");
    EXPECT_EQ(vxtest::OptionNames(*colour), (Names{L"Red", L"Blue"}));
}

// One predicate for editor, shading, paste and cut: the option's library for
// the texts; the enumeration and an Enabled or Disabled status for Status.
TEST_F(EnumerationRowsTest, DecidesWhichCellsMayBeEdited)
{
    // Blue is the first option of the compiled definition. Compulsory closes its Status cell
    // although the enumeration can be edited; its text cells are closed because its library is
    // compiled. The last case uses the column count as an id that belongs to no cell.
    compiled->Enumerations.front()->Options.front()->Status = OptionStatusCompulsory;
    FillRows();
    const struct {
        const wchar_t* row;
        int columnId;
        bool editable;
    } cases[] = {{L"Red", kEnumerationName, true},          {L"Red", kEnumerationDescription, true},
                 {L"Red", kEnumerationIntegerValue, true},  {L"Red", kEnumerationStatus, true},
                 {L"Green", kEnumerationStatus, true},      {L"Blue", kEnumerationName, false},
                 {L"Blue", kEnumerationDescription, false}, {L"Blue", kEnumerationIntegerValue, false},
                 {L"Blue", kEnumerationStatus, false},      {L"Red", kEnumerationColumnCount, false}};
    for (const auto& each : cases) {
        EXPECT_EQ(rows.IsCellEditable(Row(each.row), each.columnId), each.editable)
            << std::wstring(each.row) << " " << each.columnId;
    }

    // Nothing pasted into a cell that opens no editor.
    rows.SetCellText(Row(L"Blue"), kEnumerationStatus, L"Enabled");
    rows.SetCellText(Row(L"Blue"), kEnumerationName, L"Cyan");
    EXPECT_EQ(rows.CellText(Row(L"Blue"), kEnumerationStatus), L"Compulsory");
    // The two refused writes must not leave the root marked as changed either.
    EXPECT_FALSE(store.GetRootLibrary()->IsModified());
}

TEST_F(EnumerationRowsTest, StatusOfAnEnumerationThatCannotBeEditedIsShaded)
{
    // The root becomes compiled after the set-up has written its definition, so neither definition
    // is left in an editable library.
    store.GetRootLibrary()->Compiled = true;
    FillRows();
    EXPECT_FALSE(rows.IsEnumerationEditable());
    // Red is Enabled, so its status alone would allow the edit; it is the enumeration that forbids
    // it.
    EXPECT_FALSE(rows.IsCellEditable(Row(L"Red"), kEnumerationStatus));
    EXPECT_FALSE(rows.IsCellEditable(Row(L"Green"), kEnumerationName));
}

TEST_F(EnumerationRowsTest, TextEditsWriteTheOptionAndMarkItsLibrary)
{
    FillRows();
    // A number is read from the front: leading blanks are skipped, reading stops at the first
    // other character ("12abc" gives 12), and no digits at all give 0. Both ends of the 32-bit
    // range are still accepted.
    const struct {
        int columnId;
        const wchar_t* text;
        const wchar_t* shown;
    } cases[] = {{kEnumerationName, L"Lime ", L"Lime"},
                 {kEnumerationDescription, L"bright", L"bright"},
                 {kEnumerationIntegerValue, L"12abc", L"12"},
                 {kEnumerationIntegerValue, L" -5", L"-5"},
                 {kEnumerationIntegerValue, L"x", L"0"},
                 {kEnumerationIntegerValue, L"2147483647", L"2147483647"},
                 {kEnumerationIntegerValue, L"-2147483648", L"-2147483648"}};
    for (const auto& each : cases) {
        // Addressed by index because the first case renames Green to Lime, after which
        // Row(L"Green") would throw.
        rows.SetCellText(*items[1], each.columnId, each.text);
        EXPECT_EQ(rows.CellText(*items[1], each.columnId), each.shown) << each.text;
    }
    // The blank is stored as typed; CellText() cuts it for display and does not change the option.
    EXPECT_EQ(RootDefinition().Options[1]->Name.view(), L"Lime ");
    EXPECT_TRUE(store.GetRootLibrary()->IsModified());
    EXPECT_FALSE(compiled->IsModified());
    // An edit in place keeps the same option object behind the row, so there is no replacement to
    // announce.
    EXPECT_TRUE(listener.replaced.empty());
}

TEST_F(EnumerationRowsTest, AnIntegerValueBeyond32BitsIsRefusedAndChangesNothing)
{
    FillRows();
    // One above the maximum, one below the minimum, and a number that is too large before its
    // trailing letter. The last shows that the digits read are checked for range even when other
    // text follows.
    const Names typed{L"2147483648", L"-2147483649", L"99999999999x"};
    for (const std::wstring& text : typed) rows.SetCellText(Row(L"Green"), kEnumerationIntegerValue, text);
    Names expected;
    for (const std::wstring& text : typed) {
        // The refusal quotes the text as typed, including the x, and not the number read from it.
        expected.push_back(L"The Integer Value " + text +
                           L" is out of range: it must lie between -2147483648 and 2147483647");
    }
    EXPECT_EQ(listener.refusals, expected);
    EXPECT_EQ(rows.CellText(Row(L"Green"), kEnumerationIntegerValue), L"2");
    EXPECT_FALSE(store.GetRootLibrary()->IsModified());
}

TEST_F(EnumerationRowsTest, ARenameOntoAnotherShownOptionsNameIsRefused)
{
    FillRows();
    // Names clash without regard to case, and also with an option that comes from the compiled
    // library.
    rows.SetCellText(Row(L"Green"), kEnumerationName, L"BLUE");
    EXPECT_EQ(listener.refusals, Names{L"An enumeration option with the name BLUE already exists"});
    EXPECT_FALSE(store.GetRootLibrary()->IsModified());

    // Differs from the row's own name in case alone. The row must not count as its own rival, so
    // this is written and the refusal count stays at 1.
    rows.SetCellText(Row(L"Green"), kEnumerationName, L"GREEN");
    EXPECT_EQ(rows.CellText(*items[1], kEnumerationName), L"GREEN");
    EXPECT_EQ(listener.refusals.size(), 1u);
}

TEST_F(EnumerationRowsTest, AStatusChangeOfACompiledOptionRedefinesItInTheRoot)
{
    FillRows();
    CTreeItem& blue = Row(L"Blue");
    // Taken before the edit, because afterwards the row leads to a different option object.
    const COMOption* compiledBlue = rows.OptionOf(blue);
    rows.SetCellText(blue, kEnumerationStatus, L"Disabled");

    // The root held Red and Green; the redefinition is appended as the third option. It takes over
    // the name and the value 3 from the compiled Blue, and only the status differs.
    ASSERT_EQ(RootDefinition().Options.size(), 3u);
    const COMOption& redefined = *RootDefinition().Options.back();
    EXPECT_EQ(redefined.Name.view(), L"Blue");
    EXPECT_EQ(redefined.IntegerValue, 3);
    EXPECT_EQ(redefined.Status, OptionStatusDisabled);
    EXPECT_EQ(compiledBlue->Status, OptionStatusEnabled);
    EXPECT_EQ(rows.OptionOf(blue), &redefined);
    // The form is told once, and both the existing item and the announced key must lead to the new
    // option.
    ASSERT_EQ(listener.replaced.size(), 1u);
    EXPECT_EQ(rows.OptionOfKey(listener.replaced.front()), &redefined);
    EXPECT_TRUE(store.GetRootLibrary()->IsModified());
    EXPECT_FALSE(compiled->IsModified());
    // The root's Blue now hides the compiled one, so the list still shows the name once and in the
    // same place.
    EXPECT_EQ(vxtest::OptionNames(*colour), (Names{L"Red", L"Green", L"Blue"}));
}

TEST_F(EnumerationRowsTest, AnUnchangedStatusWritesNothingButMarksTheLibrary)
{
    FillRows();
    // Blue is Enabled already. Without a difference no redefinition may be added, so the root
    // keeps two options and stays unmodified.
    rows.SetCellText(Row(L"Blue"), kEnumerationStatus, L"Enabled");
    EXPECT_EQ(RootDefinition().Options.size(), 2u);
    EXPECT_TRUE(listener.replaced.empty());
    EXPECT_FALSE(store.GetRootLibrary()->IsModified());

    // Green belongs to the root, so its status is written in place and the root is marked. The
    // short form "c" is stored as Compulsory and shown as the full word.
    rows.SetCellText(Row(L"Green"), kEnumerationStatus, L"c");
    EXPECT_EQ(rows.CellText(Row(L"Green"), kEnumerationStatus), L"Compulsory");
    EXPECT_TRUE(store.GetRootLibrary()->IsModified());
}

// A compiled extension without a primary leaves nowhere to redefine the
// option: nothing changes.
TEST(EnumerationRowsStatus, WithoutAnEditableDefinitionNothingChanges)
{
    CVXClassStore store;
    StoreLibraries libraries(store);
    COMVXClassLibrary& compiled = libraries.Add({L"Base", 1, true});
    CCSEnumeration& shade = store.FindOrCreateItem<CCSEnumeration>(L"Shade");
    shade.AddDefinition(
        WithEnumerationOptions(Named(compiled.AddEnumeration(), L"Shade", {}, TestGuid(5)), {{L"Dark", 4}}));
    RecordingRowsListener listener;
    EnumerationRows rows(store);
    rows.SetEnumeration(store.HandleOf(shade));
    rows.SetListener(&listener);
    CTreeItem row;
    row.data = rows.Fill().front();
    // The cell counts as editable, so the write below gets past that test and fails later, where a
    // definition to hold the change is sought.
    ASSERT_TRUE(rows.IsCellEditable(row, kEnumerationStatus));

    rows.SetCellText(row, kEnumerationStatus, L"Deprecated");
    EXPECT_EQ(rows.CellText(row, kEnumerationStatus), L"Enabled");
    EXPECT_TRUE(listener.replaced.empty());
    EXPECT_FALSE(store.GetRootLibrary()->IsModified());
    // The root must not gain a definition of Shade as a side effect of the failed change.
    EXPECT_TRUE(libraries.Root().Enumerations.empty());
}

TEST_F(EnumerationRowsTest, AStatusChangeInAReadOnlyFileWarnsAndMarksTheLibrary)
{
    // Not compiled, but its file is read-only: that blocks text edits of its options while still
    // letting a status change through.
    COMVXClassLibrary& locked = libraries.Add({L"Locked", 2, false, true});
    colour->AddDefinition(WithEnumerationOptions(Named(locked.AddEnumeration(), L"Colour", {}, TestGuid(1)),
                                                 {{L"Amber", 7}}));
    FillRows();
    EXPECT_FALSE(rows.IsCellEditable(Row(L"Amber"), kEnumerationName));
    ASSERT_TRUE(rows.IsCellEditable(Row(L"Amber"), kEnumerationStatus));

    rows.SetCellText(Row(L"Amber"), kEnumerationStatus, L"Disabled");
    EXPECT_EQ(rows.CellText(Row(L"Amber"), kEnumerationStatus), L"Disabled");
    // The change goes to the library that holds Amber, with exactly one warning in the log pane.
    EXPECT_TRUE(locked.IsModified());
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines.front().text, vx::Format(ReadOnlyLibraryWarning, L"Locked", locked.GetPath()));
}

TEST_F(EnumerationRowsTest, TellsWhenTheOptionNamesGrowPastTheExportLimit)
{
    FillRows();
    // Blue, Red, Red and Green with their separators take 18: Green as 247 letters makes 260.
    rows.SetCellText(Row(L"Green"), kEnumerationName, std::wstring(247, L'g'));
    // The names have 4 + 3 + 3 + 5 = 15 letters and 3 separators, so 18. Without Green's 5 that is
    // 13, and 13 + 247 = 260. Red counts twice, because the compiled duplicate is included
    // although no row shows it.
    EXPECT_EQ(listener.tooLong, std::vector<std::size_t>{260});
    // The limit is reported, not enforced: the long name is written all the same.
    EXPECT_EQ(rows.CellText(*items[1], kEnumerationName), std::wstring(247, L'g'));

    // Back to a total of 18, which must not be reported again.
    rows.SetCellText(*items[1], kEnumerationName, L"Green");
    EXPECT_EQ(listener.tooLong.size(), 1u);
}

TEST_F(EnumerationRowsTest, SortsTextsWithRegardToCaseAndValuesByNumber)
{
    RootDefinition().Options[0]->Name.Assign(L"apple");
    // The two extremes are chosen because subtracting one from the other overflows 32 bits; the
    // comparison must order them without that.
    RootDefinition().Options[0]->IntegerValue = INT32_MIN;
    RootDefinition().Options[1]->Name.Assign(L"Banana");
    RootDefinition().Options[1]->IntegerValue = INT32_MAX;
    FillRows();
    // The arguments are positions in items: 0 is apple, 1 is Banana, 2 is Blue with the value 3.
    const auto compare = [this](int a, int b, int columnId) {
        return rows.Compare(*items[static_cast<std::size_t>(a)], *items[static_cast<std::size_t>(b)],
                            TreeListColumn{columnId, columnId});
    };
    // With regard to case, capital B sorts before small a, so apple comes after Banana.
    EXPECT_GT(compare(0, 1, kEnumerationName), 0);
    EXPECT_LT(compare(0, 1, kEnumerationIntegerValue), 0);
    EXPECT_GT(compare(1, 0, kEnumerationIntegerValue), 0);
    // 3 is less than 2147483647 as a number, but as text "3" would sort after "2147483647".
    EXPECT_LT(compare(2, 1, kEnumerationIntegerValue), 0);
    EXPECT_EQ(compare(0, 0, kEnumerationIntegerValue), 0);
    EXPECT_LT(compare(1, 0, kEnumerationStatus), 0);
    // A column id that names no column makes rows equal.
    EXPECT_EQ(compare(0, 1, -1), 0);
}

TEST_F(EnumerationRowsTest, InsertsMovesAndDeletesWhereTheLibrariesAllow)
{
    FillRows();
    // Without a row to refer to, an insertion is possible when the second argument is false, but
    // not when it is true.
    EXPECT_TRUE(rows.CanInsert(nullptr, false));
    EXPECT_FALSE(rows.CanInsert(nullptr, true));
    EXPECT_TRUE(rows.CanInsert(&Row(L"Green"), true));
    EXPECT_FALSE(rows.CanInsert(&Row(L"Blue"), true));
    EXPECT_FALSE(rows.CanMove(&Row(L"Red"), -1));
    EXPECT_TRUE(rows.CanMove(&Row(L"Red"), 1));
    // Green is the last option of the root's definition. Blue is shown below it but belongs to
    // another definition, so there is no place to move to.
    EXPECT_FALSE(rows.CanMove(&Row(L"Green"), 1));
    EXPECT_FALSE(rows.CanMove(&Row(L"Blue"), -1));
    EXPECT_FALSE(rows.CanDelete(&Row(L"Blue")));
    EXPECT_FALSE(rows.Delete(&Row(L"Blue")));
    EXPECT_FALSE(rows.CanDelete(nullptr));

    // With true the new option goes directly after the given row: Red is Options[0], so it becomes
    // Options[1]. A key of 0 means that nothing was inserted, as for Blue below.
    const std::int64_t key = rows.Insert(&Row(L"Red"), true);
    ASSERT_NE(key, 0);
    EXPECT_EQ(rows.OptionOfKey(key), RootDefinition().Options[1].get());
    EXPECT_TRUE(rows.OptionOfKey(key)->Name.IsNull());
    EXPECT_EQ(rows.Insert(&Row(L"Blue"), true), 0);

    // The root's order goes from Red, unnamed, Green to unnamed, Red, Green. The items were not
    // filled again, so the keys of existing rows must survive both the insertion and the move.
    EXPECT_TRUE(rows.Move(&Row(L"Red"), 1));
    EXPECT_EQ(vxtest::OptionNames(*colour), (Names{L"<null>", L"Red", L"Green", L"Blue"}));

    CTreeItem& green = Row(L"Green");
    EXPECT_TRUE(rows.Delete(&green));
    EXPECT_FALSE(rows.IsLive(green));
    EXPECT_EQ(vxtest::OptionNames(*colour), (Names{L"<null>", L"Red", L"Blue"}));
}

} // namespace
