/*
 * Checks how a column set is read from stored text values and written back. Each column has three
 * values under its kind's group: Insert (shown or not), Width and PosOrder. Load puts shown
 * columns first in PosOrder order and hidden ones after them; a bad Width costs only that width,
 * while a bad PosOrder discards the whole stored layout. Most load tests start from one valid
 * reversed layout and change a single value, so a difference in the result comes from that value
 * alone.
 */
#include "forms/columnset.h"
#include "forms/columnsetdefaults.h"
#include "forms/columnsettestsupport.h"
#include "forms/fakecolumnsettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using vxtest::ColumnIds;
using vxtest::FakeColumnSettings;
using vxtest::Layout;

// The result expected whenever the stored places are unusable: stored widths and the hidden state
// of Description are gone too.
const std::vector<std::wstring> kEnumerationDefaults{L"Name:100", L"Description:100", L"Integer Value:100",
                                                     L"Status:100"};

// The enumeration's four columns stored in reverse, Description hidden.
FakeColumnSettings ReversedEnumeration()
{
    // The texts are Insert, Width and PosOrder, in that order.
    FakeColumnSettings settings;
    settings.Column(L"EnumerationColumns", L"Name", L"1", L"80", L"3");
    settings.Column(L"EnumerationColumns", L"Description", L"0", L"90", L"2");
    settings.Column(L"EnumerationColumns", L"Integer Value", L"1", L"70", L"1");
    settings.Column(L"EnumerationColumns", L"Status", L"1", L"60", L"0");
    return settings;
}

TEST(ColumnSetLoad, NothingStoredGivesEveryKindItsDefaults)
{
    const FakeColumnSettings empty;
    for (CSItemType kind : {ItemClass, ItemClassView, ItemCompositeView, ItemEnumeration}) {
        CColumnSet set;
        // Load must replace what the set held, so this entry may not survive.
        set.InsertAt(0).name = L"left over";
        set.Load(kind, empty);
        EXPECT_EQ(Layout(set), Layout(DefaultColumnSet(kind))) << ColumnKindGroup(kind);
    }
}

TEST(ColumnSetLoad, StoredLayoutGivesOrderWidthsAndHiddenLast)
{
    CColumnSet set;
    set.Load(ItemEnumeration, ReversedEnumeration());
    // Description is stored at place 2, before Name at 3, but as a hidden column it goes behind
    // the shown ones.
    EXPECT_EQ(Layout(set), (std::vector<std::wstring>{L"Status:60", L"Integer Value:70", L"Name:80",
                                                      L"Description-:90"}));
    EXPECT_EQ(ColumnIds(set), (std::vector<int>{3, 2, 0, 1}));
}

// One change to the stored reversed layout, and what loading makes of it.
struct StoredValueCase {
    const char* what;
    std::function<void(FakeColumnSettings&)> change;
    std::vector<std::wstring> layout;
};

TEST(ColumnSetLoad, StoredValuesAreReadAsTheProductFamilyWritesThem)
{
    const auto set = [](const wchar_t* column, const wchar_t* name, const wchar_t* text) {
        // The inner lambda must capture by value: it runs after the outer one has returned, when
        // references to its parameters would dangle.
        return [=](FakeColumnSettings& s) { s.WriteValue(L"EnumerationColumns", column, name, text); };
    };
    const auto drop = [](const wchar_t* column, const wchar_t* name) {
        return [=](FakeColumnSettings& s) { s.values.erase({L"EnumerationColumns", column, name}); };
    };
    const std::vector<std::wstring> reversed{L"Status:60", L"Integer Value:70", L"Name:80", L"Description-:90"};
    // Only an Insert of 1 shows a column, and hidden ones keep their stored order among
    // themselves: Status at 0 comes before Description at 2. A Width that is missing, unreadable
    // or not positive becomes 100, while " 120px" reads as 120. The PosOrder values must be 0 to
    // 3, each used once: 4 is out of range, a second 1 collides with Integer Value, and "x" reads
    // as 0, which Status already holds. The place 9 of Colour does no harm, as no enumeration
    // column has that name.
    const std::vector<StoredValueCase> cases{
        {"Insert other than 1 hides", set(L"Status", L"Insert", L"yes"),
         {L"Integer Value:70", L"Name:80", L"Status-:60", L"Description-:90"}},
        {"missing Insert hides", drop(L"Name", L"Insert"),
         {L"Status:60", L"Integer Value:70", L"Description-:90", L"Name-:80"}},
        {"zero Width", set(L"Name", L"Width", L"0"),
         {L"Status:60", L"Integer Value:70", L"Name:100", L"Description-:90"}},
        {"missing Width", drop(L"Name", L"Width"),
         {L"Status:60", L"Integer Value:70", L"Name:100", L"Description-:90"}},
        {"negative Width", set(L"Name", L"Width", L"-5"),
         {L"Status:60", L"Integer Value:70", L"Name:100", L"Description-:90"}},
        {"non-numeric Width", set(L"Name", L"Width", L"x"),
         {L"Status:60", L"Integer Value:70", L"Name:100", L"Description-:90"}},
        {"Width with a numeric start", set(L"Name", L"Width", L" 120px"),
         {L"Status:60", L"Integer Value:70", L"Name:120", L"Description-:90"}},
        {"PosOrder -1", set(L"Name", L"PosOrder", L"-1"), kEnumerationDefaults},
        {"PosOrder the column count", set(L"Status", L"PosOrder", L"4"), kEnumerationDefaults},
        {"PosOrder missing for one column", drop(L"Integer Value", L"PosOrder"), kEnumerationDefaults},
        {"PosOrder empty for one column", set(L"Description", L"PosOrder", L""), kEnumerationDefaults},
        {"two columns at one place", set(L"Name", L"PosOrder", L"1"), kEnumerationDefaults},
        {"non-numeric PosOrder reads as 0, a place taken twice", set(L"Name", L"PosOrder", L"x"),
         kEnumerationDefaults},
        {"a stored column of another name is not looked at",
         [](FakeColumnSettings& s) { s.Column(L"EnumerationColumns", L"Colour", L"1", L"5", L"9"); }, reversed},
    };
    for (const StoredValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so that changes don't add up.
        FakeColumnSettings settings = ReversedEnumeration();
        c.change(settings);
        CColumnSet set;
        set.Load(ItemEnumeration, settings);
        EXPECT_EQ(Layout(set), c.layout);
    }
}

TEST(ColumnSetLoad, EachKindReadsOnlyItsOwnGroup)
{
    FakeColumnSettings settings = ReversedEnumeration();
    CColumnSet set;
    // Name and Description exist in both kinds, so values taken from the wrong group would show up
    // here as other widths or a hidden column.
    set.Load(ItemCompositeView, settings);
    EXPECT_EQ(Layout(set), Layout(DefaultColumnSet(ItemCompositeView)));
}

TEST(ColumnSetSave, WritesInsertPositionAndWidthOfEveryEntry)
{
    FakeColumnSettings settings;
    CColumnSet set;
    // Loaded in the order Status, Integer Value, Name, Description, which are the indexes 0 to 3
    // used below.
    set.Load(ItemEnumeration, ReversedEnumeration());
    set[0].position = 0;
    set[1].position = 2;
    set[2].position = 1;
    set[3].position = 7;  // hidden: its index is stored instead

    // The kind chooses only the group; the column names come from the entries. Enumeration columns
    // therefore end up under ClassColumns.
    set.SaveToRegistry(ItemClass, settings);

    const std::wstring group = L"ClassColumns";
    // Four entries with three values each.
    EXPECT_EQ(settings.values.size(), 12u);
    EXPECT_EQ(settings.values.at({group, L"Status", L"Insert"}), L"1");
    EXPECT_EQ(settings.values.at({group, L"Status", L"Width"}), L"60");
    EXPECT_EQ(settings.values.at({group, L"Integer Value", L"PosOrder"}), L"2");
    EXPECT_EQ(settings.values.at({group, L"Name", L"PosOrder"}), L"1");
    EXPECT_EQ(settings.values.at({group, L"Description", L"Insert"}), L"0");
    // The entry's index 3 and not its position 7, which would be out of range when loaded and
    // discard the layout.
    EXPECT_EQ(settings.values.at({group, L"Description", L"PosOrder"}), L"3");
    // One commit covers the whole set, not one per entry or value.
    EXPECT_EQ(settings.commits, 1);
}

TEST(ColumnSetSave, SavedLayoutLoadsBackAndDeleteGivesDefaults)
{
    FakeColumnSettings settings;
    // Type moved to place 1, Description hidden: the shown entries first, each
    // at its place, as Save Columns leaves a list's set.
    const std::vector<int> order{0, 6, 1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 3};
    const CColumnSet defaults = DefaultColumnSet(ItemClass);
    CColumnSet saved;
    for (std::size_t place = 0; place < order.size(); ++place) {
        ColumnSetEntry& entry = saved.InsertAt(place);
        entry.Assign(defaults[static_cast<std::size_t>(order[place])]);
        // A save writes this for shown entries, so it has to match the entry's place for the order
        // to load back.
        entry.position = static_cast<int>(place);
    }
    // Place 12 is Description. Being last already, it stays there when loading moves hidden
    // columns to the end, so the order below comes back unchanged.
    saved[12].shown = false;
    // Place 1 is Type, id 6.
    saved[1].width = 140;
    saved.SaveToRegistry(ItemClass, settings);

    CColumnSet loaded;
    loaded.Load(ItemClass, settings);
    EXPECT_EQ(ColumnIds(loaded), (std::vector<int>{0, 6, 1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 3}));
    EXPECT_EQ(loaded[1].width, 140);
    EXPECT_FALSE(loaded[12].shown);

    // With the group gone, the next Load finds nothing stored and falls back to the defaults, also
    // dropping the width 140 that the set still holds.
    CColumnSet::DeleteFromRegistry(ItemClass, settings);
    EXPECT_FALSE(settings.HasKindGroup(L"ClassColumns"));
    loaded.Load(ItemClass, settings);
    EXPECT_EQ(Layout(loaded), Layout(DefaultColumnSet(ItemClass)));
}

} // namespace
