/*
 * Compares two ways of filling a sorted name index that owns its items: one name at a time through
 * a search and an insert, and many names in one call. Both must give the same names in the same
 * order, make an item just for the names that were missing, and leave existing items in place. The
 * fixture makes and counts the items for both indexes, so the tests compare counts before and
 * after. A last test follows who frees an item.
 */
#include "globalinclude/nameindex.h"
#include "support/texthelpers.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

struct NamedItem {
    int made = 0;
};

// Makes the items that the indexes own and counts them.
class FilingFixture {
public:
    // The index after filing the names one at a time, as the store's
    // find-or-create does.
    void FileOneByOne(NameIndex<NamedItem>& index, const std::vector<const wchar_t*>& names)
    {
        for (const wchar_t* name : names) {
            // For a missing name the search still gives a position, the one where inserting keeps
            // the index sorted.
            const SearchResult where = index.Find(name);
            if (where.found) continue;
            NameIndexEntry<NamedItem>& entry = index.InsertAt(where.index);
            // The entry gets its name and item before the next search, which relies on the names
            // already filed.
            entry.name.Assign(name);
            entry.item = Make();
        }
    }

    void FileTogether(NameIndex<NamedItem>& index, const std::vector<const wchar_t*>& names)
    {
        // The names are converted to owned strings, which keep null and empty apart. The callback
        // runs once for each name that is really filed.
        index.FileMissing(std::vector<OwnedString>(names.begin(), names.end()), [this] { return Make(); });
    }

    int MadeCount() const { return made_; }

private:
    std::unique_ptr<NamedItem> Make()
    {
        auto item = std::make_unique<NamedItem>();
        // Numbers run on across every index that this fixture fills.
        item->made = ++made_;
        return item;
    }

    int made_ = 0;
};

using vxtest::IndexNames;

struct FilingCase {
    const char* what;
    std::vector<const wchar_t*> existing;
    std::vector<const wchar_t*> added;
    // Names in index order, with the spelling that was filed first.
    std::vector<std::wstring> expected;
};

TEST(NameIndexFileMissing, FilesAsOneAtATimeWould)
{
    const std::vector<FilingCase> cases = {
        {"into an empty index", {}, {L"Valve", L"Pump", L"Tank"}, {L"Pump", L"Tank", L"Valve"}},
        {"between, before and after", {L"Beta", L"Delta"}, {L"Epsilon", L"Alpha", L"Gamma"},
         {L"Alpha", L"Beta", L"Delta", L"Epsilon", L"Gamma"}},
        {"the first of names equal in case wins", {}, {L"pump", L"PUMP", L"Pump"}, {L"pump"}},
        {"a name present in another case is kept", {L"Pump"}, {L"PUMP", L"Valve"}, {L"Pump", L"Valve"}},
        {"null before empty before text", {L"Pump"}, {L"", nullptr, L"Pump", nullptr}, {L"<null>", L"", L"Pump"}},
        {"nothing new", {L"A", L"B"}, {L"b", L"a"}, {L"A", L"B"}},
    };
    for (const FilingCase& c : cases) {
        SCOPED_TRACE(c.what);
        FilingFixture items;
        NameIndex<NamedItem> together;
        NameIndex<NamedItem> oneByOne;
        items.FileOneByOne(together, c.existing);
        items.FileOneByOne(oneByOne, c.existing);
        // Remembers the address of an existing item. It is looked up by name afterwards because
        // filing may shift its position: Pump goes from 0 to 2 when null and empty come in before
        // it.
        const NamedItem* first = together.empty() ? nullptr : together[0].item.get();
        const int madeBefore = items.MadeCount();
        items.FileTogether(together, c.added);
        items.FileOneByOne(oneByOne, c.added);

        EXPECT_EQ(IndexNames(together), c.expected);
        EXPECT_EQ(IndexNames(oneByOne), c.expected);
        // One new item for each new entry, none for the others.
        const int filed = static_cast<int>(c.expected.size() - c.existing.size());
        // Both indexes make their own items, hence the factor 2. With Beta and Delta present and
        // five names expected, 3 are filed and 6 items made.
        EXPECT_EQ(items.MadeCount() - madeBefore, 2 * filed);
        if (first != nullptr) {
            EXPECT_EQ(together.FindItem(c.existing.front()), first);
        }
        for (const NameIndexEntry<NamedItem>& entry : together) EXPECT_NE(entry.item, nullptr);
    }
}

TEST(NameIndexFileMissing, ManyNamesGiveTheSameIndexAndCapacity)
{
    // The fixed seed gives the same names on every run.
    std::mt19937 random(7);
    std::vector<std::wstring> texts;
    for (int i = 0; i < 3000; ++i) {
        // 3000 draws from 2000 numbers are bound to repeat names.
        std::wstring name = L"Class" + std::to_wstring(random() % 2000);
        if (random() % 3 == 0) name[0] = L'c';  // the same name in another case
        texts.push_back(name);
    }
    std::vector<const wchar_t*> first;
    std::vector<const wchar_t*> second;
    // Both lists point into the strings of texts, which must not grow or change from here on.
    for (std::size_t i = 0; i < texts.size(); ++i) (i < 700 ? first : second).push_back(texts[i].c_str());

    FilingFixture items;
    NameIndex<NamedItem> together;
    NameIndex<NamedItem> oneByOne;
    items.FileOneByOne(together, first);
    items.FileOneByOne(oneByOne, first);
    together.RemoveAt(3);  // capacity left over from a removal stays
    oneByOne.RemoveAt(3);
    items.FileTogether(together, second);
    items.FileOneByOne(oneByOne, second);

    EXPECT_EQ(IndexNames(together), IndexNames(oneByOne));
    // Filing together must also grow the storage to the same capacity as the single inserts do.
    EXPECT_EQ(together.capacity(), oneByOne.capacity());
}

// Counts the items alive, so that a test sees which ones an index frees.
class Counted {
public:
    explicit Counted(int& alive) : alive_(alive) { ++alive_; }
    ~Counted() { --alive_; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

private:
    // Refers to the test's counter, which must outlive the items; the test declares it first for
    // that reason.
    int& alive_;
};

TEST(NameIndexOwnership, AnEntryFreesItsItemUnlessTheItemWasTakenOut)
{
    int alive = 0;
    std::unique_ptr<Counted> taken;
    {
        NameIndex<Counted> index;
        index.FileMissing({L"a", L"b", L"c"}, [&alive] { return std::make_unique<Counted>(alive); });
        EXPECT_EQ(alive, 3);
        // Removal frees a at once, whereas taking b out leaves the count at 2. The end of the
        // scope then frees c with the index, and b lives on in taken.
        index.RemoveAt(0);
        EXPECT_EQ(alive, 2);
        Counted* b = index.FindItem(L"b");
        taken = index.Take(b);
        EXPECT_EQ(taken.get(), b);
        EXPECT_EQ(index.size(), 1u);
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 1);
    taken.reset();
    EXPECT_EQ(alive, 0);
}

} // namespace
