/*
 * Exercises the containers built on a counted array: the array's growth and element lifetimes,
 * then the sorted set, the name-to-value map and the index that owns its items. The sorted ones
 * share one search result, a found flag with a position, where the position of a missing key is
 * the place to insert it. Tests therefore search first and insert at the position given, and
 * compare whole lists of texts so that order is checked along with content. Names match without
 * regard to ASCII case, and a null name is distinct from an empty one.
 */
#include "globalinclude/countedarray.h"
#include "globalinclude/locationobject.h"
#include "globalinclude/nameindex.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/sortedstringset.h"
#include "globalinclude/stringpairmap.h"
#include "support/scoped_locale.h"
#include "support/texthelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vxtest::IndexNames;
using vxtest::Texts;

// Gives the pairs as name=value in map order, so one comparison covers the sorting, the spelling
// of names and the values.
std::vector<std::wstring> PairTexts(const StringPairMap& map)
{
    std::vector<std::wstring> out;
    for (const StringPair& p : map) out.push_back(std::wstring(p.name.view()) + L"=" + std::wstring(p.value.view()));
    return out;
}

TEST(CountedArray, CapacitiesDoubleUpTo512ThenGrowBy512)
{
    CountedArray<int> array;
    std::vector<std::size_t> capacities;
    // A capacity is noted only when it changes. The 2049th element forces the step to 2560, so
    // 2100 elements are enough to see four steps of 512.
    for (int i = 0; i < 2100; ++i) {
        array.Add(i);
        if (capacities.empty() || capacities.back() != array.capacity()) capacities.push_back(array.capacity());
    }
    const std::vector<std::size_t> expected = {4, 8, 16, 32, 64, 128, 256, 512, 1024, 1536, 2048, 2560};
    EXPECT_EQ(capacities, expected);
    // The values must have survived each move to a larger block.
    for (int i = 0; i < 2100; ++i) ASSERT_EQ(array[static_cast<std::size_t>(i)], i);
}

TEST(CountedArray, ReserveAsGrowingReachesTheCapacityOfAddingOneAtATime)
{
    struct Case {
        std::size_t start;
        std::size_t target;
    };
    // The pairs cover no growth, the doubling range, the crossing at 512 and the steps beyond.
    // From 3 to 513 ends at 1024, from 600 to 2100 at 2560. In the last pair the target is below
    // the size, so nothing is added and the capacity must stay.
    const Case cases[] = {{0, 0}, {0, 1}, {0, 5}, {3, 513}, {9, 1024}, {600, 2100}, {100, 100000}, {2000, 10}};
    for (const Case& c : cases) {
        CountedArray<int> oneByOne;
        CountedArray<int> reserved;
        for (std::size_t i = 0; i < c.start; ++i) {
            oneByOne.Add(0);
            reserved.Add(0);
        }
        reserved.ReserveAsGrowing(c.target);
        const std::size_t before = reserved.capacity();
        for (std::size_t i = c.start; i < c.target; ++i) {
            oneByOne.Add(0);
            reserved.Add(0);
        }
        // Equal to the value taken before the adds, so the one reservation was enough and no add
        // had to grow the array.
        EXPECT_EQ(reserved.capacity(), before) << c.start << " to " << c.target;
        EXPECT_EQ(reserved.capacity(), oneByOne.capacity()) << c.start << " to " << c.target;
    }
}

TEST(CountedArray, InsertAtMovesTheLaterElementsUp)
{
    OwnedStringArray array;
    array.Add(L"a");
    array.Add(L"c");
    array.InsertAt(1, OwnedString(L"b"));
    array.InsertAt(0, OwnedString(L"_"));
    // Position 4 equals the size at this point, which is allowed and appends.
    array.InsertAt(4, OwnedString(L"d"));
    ASSERT_EQ(array.size(), 5u);
    const wchar_t* expected[] = {L"_", L"a", L"b", L"c", L"d"};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(array[i].view(), expected[i]);

    array.RemoveAt(0);
    EXPECT_EQ(array[0].view(), L"a");
    EXPECT_EQ(array.size(), 4u);
}

TEST(CountedArray, PositionsOutsideTheArrayAreRefused)
{
    OwnedStringArray array;
    array.Add(L"a");
    // With one element, position 1 would still be valid for inserting, so 2 is the first one
    // refused. For removal 1 is already too far, as no element stands there.
    EXPECT_THROW(array.InsertAt(2, OwnedString(L"x")), std::out_of_range);
    EXPECT_THROW(array.RemoveAt(1), std::out_of_range);
    EXPECT_EQ(array.size(), 1u);
}

TEST(CountedArray, ReserveRemoveAllFreeAndCopy)
{
    OwnedStringArray array;
    array.Reserve(5);
    EXPECT_EQ(array.capacity(), 6u);  // 16 bytes of header and 6 strings fill 64
    array.Reserve(3);
    EXPECT_EQ(array.capacity(), 6u);
    for (const wchar_t* t : {L"x", L"y", L"z", L"w", L"v", L"u", L"t"}) array.Add(t);

    OwnedStringArray copy;
    copy = array;
    EXPECT_EQ(copy.size(), 7u);
    // Seven strings of 8 bytes and the header need 72 bytes; filling 80 makes room for an eighth.
    EXPECT_EQ(copy.capacity(), 8u);  // 7 rounded up to fill 80 bytes
    EXPECT_EQ(copy[6].view(), L"t");

    array.RemoveAll();
    EXPECT_EQ(array.size(), 0u);
    // RemoveAll drops the elements but keeps the block, unlike Free below.
    EXPECT_EQ(array.capacity(), 12u);  // grown from 6 by 6
    array.Free();
    EXPECT_EQ(array.capacity(), 0u);
    EXPECT_EQ(copy[6].view(), L"t");  // the copy's texts outlive the original's
    array.Add(L"again");
    // After Free growth starts over: the header and 2 strings make 32 bytes.
    EXPECT_EQ(array.capacity(), 2u);
}

// Every element is destroyed exactly once and none is lost while elements move:
// the array holds shared pointers to one counter, whose use count is then the
// number of elements alive plus the test's own.
TEST(CountedArray, ElementsLiveExactlyAsLongAsTheirPlaceInTheArray)
{
    const auto counter = std::make_shared<int>(0);
    using Array = CountedArray<std::shared_ptr<int>>;
    // Subtracts the test's own pointer, leaving the number held by arrays.
    const auto alive = [&counter] { return counter.use_count() - 1; };

    Array array;
    // Inserting at half the count puts most elements in the middle, so shifting up is exercised
    // together with growing.
    for (int i = 0; i < 9; ++i) array.InsertAt(static_cast<std::size_t>(i) / 2, counter);  // grows four times
    EXPECT_EQ(alive(), 9);
    // Removes at the front, at the back and in between, which takes the count from 9 to 6.
    array.RemoveAt(0);
    array.RemoveAt(array.size() - 1);
    array.RemoveAt(3);
    EXPECT_EQ(alive(), 6);

    Array copy(array);
    EXPECT_EQ(alive(), 12);
    copy = array;  // the copy's old elements go before the new ones come
    EXPECT_EQ(alive(), 12);
    // A move hands over the block, so the count stays at 12; a copy would have made it 18.
    Array moved(std::move(copy));
    EXPECT_EQ(alive(), 12);
    EXPECT_EQ(copy.size(), 0u);  // NOLINT(bugprone-use-after-move): a moved-from array is empty
    moved = std::move(array);  // the target's elements go, the source's stay
    EXPECT_EQ(alive(), 6);
    EXPECT_EQ(array.capacity(), 0u);  // NOLINT(bugprone-use-after-move)

    moved.RemoveAll();
    EXPECT_EQ(alive(), 0);
    moved.Add(counter);
    {
        Array scoped(moved);
        EXPECT_EQ(alive(), 2);
    }
    EXPECT_EQ(alive(), 1);
    moved.Free();
    EXPECT_EQ(alive(), 0);
}

// A list whose elements cannot be copied (the store's index owns its items)
// keeps each element through growth, insertion in front and removal.
TEST(CountedArray, MoveOnlyElementsKeepTheirValuesAsTheArrayGrows)
{
    CountedArray<std::unique_ptr<int>> array;
    for (int i = 0; i < 20; ++i) array.InsertAt(0, std::make_unique<int>(i));
    // The values run from 19 down to 0, so position 10 holds 9, the one left out of the expected
    // list.
    array.RemoveAt(10);
    std::vector<int> values;
    for (const auto& value : array) values.push_back(*value);
    std::vector<int> expected;
    for (int i = 19; i >= 0; --i) {
        if (i != 9) expected.push_back(i);
    }
    EXPECT_EQ(values, expected);
}

TEST(SortedStringSet, FindGivesTheFoundFlagAndTheInsertionIndex)
{
    SortedStringSet set;
    EXPECT_EQ(set.Find(L"anything"), (SearchResult{false, 0}));
    ASSERT_TRUE(set.Add(L"alpha"));
    ASSERT_TRUE(set.Add(L"Gamma"));

    struct Case {
        const wchar_t* key;
        SearchResult result;
    };
    // Matching and order both ignore case: beta falls between alpha and Gamma, although a plain
    // comparison of characters would put the capital G first.
    const Case cases[] = {
        {L"beta", {false, 1}}, {L"GAMMA", {true, 1}}, {L"zeta", {false, 2}},
        {L"Alpha", {true, 0}}, {L"aaa", {false, 0}},  {L"", {false, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(set.Find(c.key), c.result) << c.key;
}

TEST(SortedStringSet, AddRefusesATextDifferingOnlyInCase)
{
    SortedStringSet set;
    set.Add(L"alpha");
    set.Add(L"Gamma");
    EXPECT_FALSE(set.Add(L"ALPHA"));
    // The refused add also leaves the stored spelling alone.
    EXPECT_EQ(Texts(set), (std::vector<std::wstring>{L"alpha", L"Gamma"}));
}

TEST(SortedStringSet, UnderscoreSortsBeforeLettersInEveryInsertionOrder)
{
    std::array<std::wstring, 3> names = {L"AB", L"A_B", L"ab1"};
    // next_permutation ends at the last arrangement in order, so starting from the sorted one is
    // what makes the loop cover all six.
    std::sort(names.begin(), names.end());
    do {
        SortedStringSet set;
        for (const std::wstring& n : names) ASSERT_TRUE(set.Add(n));
        // The order shows folding to lower case: the underscore (0x5F) is below b (0x62) but above
        // B (0x42), so folding to upper case would put AB first.
        EXPECT_EQ(Texts(set), (std::vector<std::wstring>{L"A_B", L"AB", L"ab1"}));
    } while (std::next_permutation(names.begin(), names.end()));
}

TEST(SortedStringSet, AccentedCapitalsStayDistinctInAUtf8Locale)
{
    VX_REQUIRE_LOCALE(locale, "C.UTF-8");
    SortedStringSet set;
    // The two differ only in the case of an accented letter. A fold that followed the locale would
    // take them for one name and refuse the second.
    EXPECT_TRUE(set.Add(L"\u00C9lan"));
    EXPECT_TRUE(set.Add(L"\u00E9lan"));
    EXPECT_EQ(set.size(), 2u);
}

TEST(SortedStringSet, SearchAgreesWithALinearScan)
{
    SortedStringSet set;
    // Adds 100 names, Item1000 to Item1297 in steps of 3. With four digits each, their text order
    // is their numeric order.
    for (int i = 0; i < 300; i += 3) set.Add(L"Item" + std::to_wstring(1000 + i));
    // The first two keys, item998 and item999, have three digits and sort after the whole set,
    // because 9 is greater than 1. They check the far end, as do the keys above 1297.
    for (int i = -2; i < 305; ++i) {
        const std::wstring key = L"item" + std::to_wstring(1000 + i);
        // Counts the names below the key, which is the position Find has to give whether the key
        // is present or not.
        std::size_t smaller = 0;
        while (smaller < set.size() && vx::CompareNoCase(set[smaller].view(), key) < 0) ++smaller;
        const bool present = i >= 0 && i < 300 && i % 3 == 0;
        EXPECT_EQ(set.Find(key), (SearchResult{present, smaller})) << key;
    }
}

TEST(StringPairMap, ApplySetsInsertsAndRemoves)
{
    StringPairMap target;
    target.SetAt(L"A", L"1");
    target.SetAt(L"B", L"2");
    StringPairMap source;
    // In a source map an empty value means removal: B goes, while Z, absent from the target, must
    // not be added.
    source.SetAt(L"B", L"");
    source.SetAt(L"C", L"3");
    source.SetAt(L"Z", L"");
    target.Apply(source);
    EXPECT_EQ(PairTexts(target), (std::vector<std::wstring>{L"A=1", L"C=3"}));
}

TEST(StringPairMap, ApplyingDefinitionsInOrderGivesTheirUnionLaterValuesWinning)
{
    StringPairMap first;
    first.SetAt(L"Color", L"red");
    first.SetAt(L"Size", L"big");
    first.SetAt(L"Old", L"yes");
    StringPairMap second;
    second.SetAt(L"color", L"blue");
    second.SetAt(L"Weight", L"5");
    StringPairMap third;
    // A null value removes just as an empty one does, and OLD matches Old.
    third.SetAt(L"OLD", nullptr);
    third.SetAt(L"Size", L"small");

    StringPairMap effective;
    for (const StringPairMap* map : {&first, &second, &third}) effective.Apply(*map);
    // The first name given keeps its spelling; only the value is replaced.
    EXPECT_EQ(PairTexts(effective), (std::vector<std::wstring>{L"Color=blue", L"Size=small", L"Weight=5"}));
}

TEST(StringPairMap, ApplyingAMapToItselfDropsEveryEmptyValue)
{
    StringPairMap map;
    map.SetAt(L"A", L"1");
    // B and C are neighbours on purpose: a loop that removed B and then stepped on would skip C,
    // which has moved into its place.
    map.SetAt(L"B", L"");
    map.SetAt(L"C", L"");
    map.SetAt(L"D", L"4");
    map.Apply(map);
    EXPECT_EQ(PairTexts(map), (std::vector<std::wstring>{L"A=1", L"D=4"}));
}

TEST(StringPairMap, SetAtStoresEmptyValuesAndRemoveTellsWhetherFound)
{
    StringPairMap map;
    map.SetAt(L"b", L"");
    map.SetAt(L"a", L"1");
    map.SetAt(L"A", L"2");
    EXPECT_EQ(PairTexts(map), (std::vector<std::wstring>{L"a=2", L"b="}));
    // SetAt keeps an empty value as a value of its own; removal on empty belongs to Apply.
    EXPECT_FALSE(map[1].value.IsNull());
    EXPECT_TRUE(map.Remove(L"B"));
    EXPECT_FALSE(map.Remove(L"B"));
    EXPECT_EQ(PairTexts(map), (std::vector<std::wstring>{L"a=2"}));
}

TEST(StringPairMap, NullNamesFollowTheNullRules)
{
    StringPairMap map;
    // A missing null name is reported at position 0, the place where it would be inserted.
    EXPECT_EQ(map.Find(nullptr), (SearchResult{false, 0}));
    map.SetAt(L"", L"empty");
    map.SetAt(L"x", L"1");
    // The empty name now stands at 0, yet null does not match it.
    EXPECT_EQ(map.Find(nullptr), (SearchResult{false, 0}));
    map.SetAt(nullptr, L"null");
    EXPECT_TRUE(map[0].name.IsNull());
    EXPECT_EQ(map.Find(nullptr), (SearchResult{true, 0}));
    EXPECT_EQ(map.Find(L""), (SearchResult{true, 1}));
    EXPECT_EQ(map.Find(L"X"), (SearchResult{true, 2}));
}

TEST(StringPairMap, InsertSlotOpensAnEmptyPairAndCopiesAreDeep)
{
    StringPairMap map;
    map.SetAt(L"a", L"1");
    map.SetAt(L"c", L"3");
    const SearchResult where = map.Find(L"b");
    // The slot is opened at the position from Find, and the caller has to fill in the matching
    // name; the map would otherwise no longer be sorted.
    StringPair& slot = map.InsertSlot(where.index);
    EXPECT_TRUE(slot.name.IsNull());
    EXPECT_TRUE(slot.value.IsNull());
    slot.name.Assign(L"b");
    slot.value.Assign(L"2");

    StringPairMap copy;
    copy = map;
    // Changing the original after the copy shows that the copy has texts of its own.
    map.SetAt(L"b", L"changed");
    EXPECT_EQ(PairTexts(copy), (std::vector<std::wstring>{L"a=1", L"b=2", L"c=3"}));
    copy.RemoveAll();
    EXPECT_TRUE(copy.empty());
}

struct Item {
    std::wstring name;
};

// Files a new item under the name; the index owns it.
Item* Insert(NameIndex<Item>& index, const wchar_t* name)
{
    // The name must be new. A duplicate is reported as a failure, but is filed all the same.
    const SearchResult where = index.Find(name);
    EXPECT_FALSE(where.found);
    NameIndexEntry<Item>& entry = index.InsertAt(where.index);
    // A null name becomes an empty text in the item, as a wstring cannot be built from null; the
    // entry itself is given the null.
    entry.item = std::make_unique<Item>(Item{name != nullptr ? name : L""});
    entry.name.Assign(name);
    // The entry owns the item through a unique_ptr, so this address stays good when entries move
    // within the index.
    return entry.item.get();
}

TEST(NameIndex, FindOfNullIsNotFoundAtTheStart)
{
    NameIndex<Item> index;
    EXPECT_EQ(index.Find(nullptr), (SearchResult{false, 0}));
    Insert(index, L"a");
    EXPECT_EQ(index.Find(nullptr), (SearchResult{false, 0}));
}

TEST(NameIndex, ANullNameSortsBeforeTheEmptyName)
{
    NameIndex<Item> index;
    const Item* pump = Insert(index, L"Pump");
    Insert(index, L"");
    Insert(index, nullptr);
    EXPECT_EQ(IndexNames(index), (std::vector<std::wstring>{L"<null>", L"", L"Pump"}));
    EXPECT_EQ(index.Find(nullptr), (SearchResult{true, 0}));
    EXPECT_EQ(index.Find(L""), (SearchResult{true, 1}));
    EXPECT_EQ(index.FindItem(L"PUMP"), pump);
    EXPECT_EQ(index.FindItem(L"Valve"), nullptr);
}

TEST(NameIndex, TakeHandsOverTheItemOfTheEntry)
{
    NameIndex<Item> index;
    const Item* a = Insert(index, L"a");
    Insert(index, L"b");
    // The entry is found by the item's address, not by name. Ownership passes to the caller, so a
    // remains valid here and a second Take finds nothing.
    const std::unique_ptr<Item> taken = index.Take(a);
    EXPECT_EQ(taken.get(), a);
    EXPECT_EQ(index.Take(a), nullptr);
    EXPECT_EQ(IndexNames(index), (std::vector<std::wstring>{L"b"}));
    index.RemoveAt(0);
    EXPECT_TRUE(index.empty());
}

TEST(NameIndex, RenameKeepsTheIndexSorted)
{
    NameIndex<Item> index;
    const Item* a = Insert(index, L"Alpha");
    const Item* m = Insert(index, L"Mid");
    Insert(index, L"Zulu");

    // The entry has to move from first to second place, behind Mid, for later searches to work.
    EXPECT_TRUE(index.Rename(a, L"Yankee"));
    EXPECT_EQ(IndexNames(index), (std::vector<std::wstring>{L"Mid", L"Yankee", L"Zulu"}));
    EXPECT_EQ(index.FindItem(L"yankee"), a);
    EXPECT_EQ(index.FindItem(L"Alpha"), nullptr);

    // The search for MID finds the item's own entry, which must not count as a name already taken.
    EXPECT_TRUE(index.Rename(m, L"MID"));  // a change of case only
    EXPECT_EQ(IndexNames(index), (std::vector<std::wstring>{L"MID", L"Yankee", L"Zulu"}));
}

TEST(NameIndex, RenameToATakenNameOrOfAnAbsentItemChangesNothing)
{
    NameIndex<Item> index;
    const Item* a = Insert(index, L"a");
    Insert(index, L"b");
    // Never filed, so a rename has no entry to change even though the name c is free.
    const Item stranger{L"s"};
    EXPECT_FALSE(index.Rename(a, L"B"));
    EXPECT_FALSE(index.Rename(&stranger, L"c"));
    EXPECT_EQ(IndexNames(index), (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_EQ(index.FindItem(L"a"), a);
}

// Items filed beside a namesake keep the order they were filed in; every
// lookup of the name finds the first, also with many entries around it, and
// a plain rename onto the name is still refused.
TEST(NameIndex, RenameBesideKeepsNamesakesInTheOrderFiled)
{
    NameIndex<Item> index;
    // Seven names put entries on both sides of d, so a binary search may land on any of the
    // namesakes and still has to report the first.
    for (const wchar_t* name : {L"a", L"b", L"c", L"d", L"e", L"f", L"g"}) Insert(index, name);
    const Item* shared = index.FindItem(L"d");
    const Item* first = Insert(index, L"x");
    const Item* second = Insert(index, L"y");
    EXPECT_TRUE(index.RenameBeside(first, L"D"));
    EXPECT_TRUE(index.RenameBeside(second, L"d"));
    EXPECT_EQ(IndexNames(index), (std::vector<std::wstring>{L"a", L"b", L"c", L"d", L"D", L"d", L"e", L"f", L"g"}));
    // The namesakes fill positions 3 to 5: the original d, then D and d in the order of the two
    // renames.
    EXPECT_EQ(index.FindItems(L"D"), (std::vector<Item*>{index[3].item.get(), index[4].item.get(), index[5].item.get()}));
    EXPECT_EQ(index.FindItems(L"D").front(), shared);
    EXPECT_EQ(index.FindItems(L"D").back(), second);
    EXPECT_EQ(index.FindItem(L"d"), shared);
    EXPECT_EQ(index.Find(L"D"), (SearchResult{true, 3}));
    EXPECT_TRUE(index.FindItems(L"z").empty());

    const Item* other = index.FindItem(L"g");
    EXPECT_FALSE(index.Rename(other, L"d"));
    // Renamed again, an entry leaves its namesakes.
    EXPECT_TRUE(index.RenameBeside(first, L"h"));
    // With first gone to h, second moves up from position 5 to 4.
    EXPECT_EQ(index.FindItems(L"d"), (std::vector<Item*>{index[3].item.get(), index[4].item.get()}));
    EXPECT_EQ(index.FindItem(L"H"), first);
    EXPECT_FALSE(index.RenameBeside(nullptr, L"d"));
}

TEST(CLocationObject, StartsEmptyAndCopiesFieldByField)
{
    const CLocationObject none;
    EXPECT_EQ(none.kind, 0);
    EXPECT_TRUE(none.constructName.empty());
    EXPECT_TRUE(none.subName.empty());
    EXPECT_EQ(none.index, 0);

    const CLocationObject place{3, L"Pump", L"Flow", 2};
    CLocationObject copy = place;
    EXPECT_EQ(copy, place);
    // The copy has its own strings, so this changes the copy alone and the two stop being equal.
    copy.subName = L"Head";
    EXPECT_NE(copy, place);
}

} // namespace
