/*
 * Checks that a usage list keeps its entries in the order they were added and that clearing it
 * leaves the title in place.
 */
#include "globalinclude/usageinfo.h"

#include <gtest/gtest.h>

namespace {

TEST(CUsageInfo, EntriesKeepOrderKindAndOwnLocation)
{
    CUsageInfo usages;
    CLocationObject location{2, L"Pump", L"Flow", 0};
    usages.AddUsage(location, L"Flow", L"The attribute is used in route Nozzles(*).Flow");
    usages.AddUsage(CLocationObject{5, L"PumpView", L"", 0}, L"PumpView", L"The class is implemented by composite view PumpView", 1);
    // Changing the caller's object after the call must not reach the stored entry, which still has
    // to say Flow below.
    location.subName = L"changed";

    ASSERT_EQ(usages.GetCount(), 2u);
    EXPECT_EQ(usages.GetAt(0).kind, 2);
    EXPECT_EQ(usages.GetAt(0).name, L"Flow");
    EXPECT_EQ(usages.GetAt(0).text, L"The attribute is used in route Nozzles(*).Flow");
    EXPECT_EQ(usages.GetAt(0).location.subName, L"Flow");
    // The entry's kind is the argument 1, independent of the location's kind 5.
    EXPECT_EQ(usages.GetAt(1).kind, 1);
    EXPECT_EQ(usages.GetAt(1).location.kind, 5);
}

TEST(CUsageInfo, RemoveAllKeepsTheTitle)
{
    CUsageInfo usages;
    usages.SetTitle(L"Usages of Pump");
    // A null name is stored as an empty text.
    const wchar_t* unnamed = nullptr;
    usages.AddUsage(CLocationObject{}, unnamed, L"No usages found", 0);
    EXPECT_EQ(usages.GetAt(0).name, L"");

    usages.RemoveAll();

    EXPECT_EQ(usages.GetCount(), 0u);
    EXPECT_EQ(usages.GetTitle(), L"Usages of Pump");
}

} // namespace
