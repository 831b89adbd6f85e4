#include "app/workspace/librarytree/itemsbyname.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace {

struct Named {
    int id;
};

// An index in its order: a null name first, then names without regard to
// case, "_" before the letters, two entries under one name, and characters
// past ASCII, which fold to nothing.
void FillIndex(NameIndex<Named>& index)
{
    const wchar_t* const names[] = {nullptr, L"_under", L"Alpha", L"beta", L"Pump",
                                    L"PUMP", L"pumps", L"Zeta", L"\u00e4", L"\U0001F600"};
    for (std::size_t at = 0; at < std::size(names); ++at) {
        NameIndexEntry<Named>& entry = index.InsertAt(at);
        entry.name.Assign(names[at]);
        entry.item = std::make_unique<Named>(Named{static_cast<int>(at)});
    }
}

// Every name, in any order and any number of times, finds what FindItem
// finds: the first of namesakes, a name in another case, and nothing for a
// name before, between or after the entries.
TEST(ItemsByName, FindTheItemsFindItemFinds)
{
    NameIndex<Named> index;
    FillIndex(index);
    const std::vector<const wchar_t*> names = {
        L"pumps", L"pump", L"Zeta", L"PUMP", L"a", L"Pump", L"pum", L"_UNDER", L"zz", L"ZETA", L"gamma",
        L"\u00c4", L"alpha", L"", L"\U0001F600", L"\u00e4", L"Beta", L"_under", L"Alpha", L"PUMPS", L"BETA", L"pump",
    };
    const std::vector<Named*> found = FindItemsByNames(index, names);
    ASSERT_EQ(found.size(), names.size());
    for (std::size_t at = 0; at < names.size(); ++at) {
        EXPECT_EQ(found[at], index.FindItem(names[at])) << "name " << at;
    }
    EXPECT_EQ(found[1], index[4].item.get());
    EXPECT_EQ(found[11], nullptr);
    EXPECT_TRUE(FindItemsByNames(index, std::vector<const wchar_t*>{}).empty());
    NameIndex<Named> empty;
    EXPECT_EQ(FindItemsByNames(empty, names), std::vector<Named*>(names.size(), nullptr));
}

} // namespace
