/*
 * Checks the column set as a plain container, and the default set of each item type. Entries are
 * inserted by index and then filled in through the returned reference; Copy replaces a whole set,
 * and lookups go by column id. The defaults tests pin down names, order and ids, which other code
 * relies on as an entry's index equals its id there.
 */
#include "forms/columnset.h"
#include "forms/columnsetdefaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ColumnSetEntries, NewEntryIsClearedAndInsertMovesTheRestOn)
{
    CColumnSet set;
    set.InsertAt(0).name = L"B";
    set.InsertAt(0).name = L"A";
    // Goes between the two, giving A, new, B. The reference is read before anything else is
    // inserted.
    const ColumnSetEntry& added = set.InsertAt(1);

    EXPECT_FALSE(added.name.has_value());
    EXPECT_EQ(added.columnId, -1);
    EXPECT_EQ(added.width, 100);
    EXPECT_TRUE(added.shown);
    ASSERT_EQ(set.Count(), 3u);
    EXPECT_EQ(set[0].name, L"A");
    EXPECT_EQ(set[2].name, L"B");
}

TEST(ColumnSetEntries, CopyTakesEverythingButThePosition)
{
    CColumnSet source;
    ColumnSetEntry& entry = source.InsertAt(0);
    entry.name = L"Type";
    entry.columnId = 6;
    entry.width = 55;
    entry.shown = false;
    // Must not reach the copy, where position is 0 again.
    entry.position = 4;
    CColumnSet copy;
    copy.InsertAt(0).name = L"Old";
    copy.InsertAt(1).name = L"Older";

    copy.Copy(source);

    ASSERT_EQ(copy.Count(), 1u);
    EXPECT_EQ(copy[0].name, L"Type");
    EXPECT_EQ(copy[0].columnId, 6);
    EXPECT_EQ(copy[0].width, 55);
    EXPECT_FALSE(copy[0].shown);
    EXPECT_EQ(copy[0].position, 0);
    // A Copy that emptied the target before reading the source would lose everything here.
    copy.Copy(copy);
    EXPECT_EQ(copy.Count(), 1u) << "copying a set onto itself keeps it";
}

TEST(ColumnSetEntries, RemoveAllEmptiesAndIdsAreFound)
{
    CColumnSet set = DefaultColumnSet(ItemEnumeration);
    // Enumeration ids run from 0 to 3, so 2 is found at index 2 and 4 isn't found.
    EXPECT_EQ(set.IndexOfColumnId(2), 2u);
    EXPECT_FALSE(set.IndexOfColumnId(4).has_value());
    set.RemoveAll();
    EXPECT_EQ(set.Count(), 0u);
    EXPECT_FALSE(set.IndexOfColumnId(0).has_value());
}

struct DefaultsCase {
    CSItemType kind;
    const wchar_t* group;
    // The index of a name is the column id expected for it.
    std::vector<std::wstring> names;
};

TEST(ColumnSetDefaults, EveryKindListsItsColumnsInIdOrderShownAt100)
{
    const std::vector<DefaultsCase> cases{
        {ItemClass,
         L"ClassColumns",
         {L"Name", L"Source", L"Display Name", L"Description", L"Category", L"Disciplines", L"Type", L"Multiplicity",
          L"Default Value", L"Default Fixed", L"Quantity Type", L"Case Fixed", L"Clone Fixed"}},
        {ItemClassView,
         L"ClassViewColumns",
         {L"Name", L"Display Name", L"Description", L"Category", L"Type", L"Multiplicity", L"Quantity Type",
          L"Units", L"Help Text", L"Link"}},
        {ItemCompositeView,
         L"CompositeViewColumns",
         {L"Name", L"Description", L"Type", L"Multiplicity", L"Quantity Type", L"Route", L"Category"}},
        {ItemEnumeration, L"EnumerationColumns", {L"Name", L"Description", L"Integer Value", L"Status"}},
    };
    for (const DefaultsCase& expected : cases) {
        SCOPED_TRACE(expected.group);
        const CColumnSet set = DefaultColumnSet(expected.kind);
        EXPECT_EQ(ColumnKindGroup(expected.kind), expected.group);
        // Must stop the test on a mismatch, since the loop indexes both lists by the set's count.
        ASSERT_EQ(set.Count(), expected.names.size());
        for (std::size_t id = 0; id < set.Count(); ++id) {
            EXPECT_EQ(set[id].name, expected.names[id]);
            EXPECT_EQ(set[id].columnId, static_cast<int>(id));
            EXPECT_EQ(set[id].width, 100);
            EXPECT_TRUE(set[id].shown);
        }
    }
    EXPECT_EQ(DefaultColumnSet(ItemAssociation).Count(), 0u) << "associations have no form";
}

} // namespace
