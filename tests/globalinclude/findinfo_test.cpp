/*
 * Checks that a list of found entries hands them back in the order added, with a location that
 * belongs to the entry, and that emptying the list spares its title.
 */
#include "globalinclude/findinfo.h"

#include <gtest/gtest.h>

namespace {

TEST(CFindInfo, EntriesKeepOrderKindAndOwnLocation)
{
    CFindInfo found;
    CLocationObject location{2, L"Pump", L"Flow", 3};
    found.AddFound(location, L"Flow", L"Pump.Flow");
    // The last argument, 4, wins over the location's kind 19; the entry above passes none and
    // takes 2 from its location.
    found.AddFound(CLocationObject{19, L"Colour", L"Red", 0}, L"Red", L"Colour.Red", 4);
    location.subName = L"changed";

    ASSERT_EQ(found.GetCount(), 2u);
    EXPECT_EQ(found.GetAt(0).kind, 2);
    EXPECT_EQ(found.GetAt(0).name, L"Flow");
    EXPECT_EQ(found.GetAt(0).text, L"Pump.Flow");
    EXPECT_EQ(found.GetAt(0).location, (CLocationObject{2, L"Pump", L"Flow", 3}));
    EXPECT_EQ(found.GetAt(1).kind, 4);
    EXPECT_EQ(found.GetAt(1).location.kind, 19);
    EXPECT_THROW((void)found.GetAt(2), std::out_of_range);
}

TEST(CFindInfo, RemoveAllKeepsTheTitle)
{
    CFindInfo found;
    EXPECT_EQ(found.GetTitle(), L"");
    found.SetTitle(L"Flow");
    const wchar_t* unnamed = nullptr;
    // Null name and text are accepted and read back as empty.
    found.AddFound(CLocationObject{}, unnamed, unnamed);
    EXPECT_EQ(found.GetAt(0).name, L"");

    found.RemoveAll();

    EXPECT_EQ(found.GetCount(), 0u);
    EXPECT_EQ(found.GetTitle(), L"Flow");
}

} // namespace
