#include "platform/hashnocase.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct HashCase {
    std::wstring_view a;
    std::wstring_view b;
    bool alike;
};

// Only A-Z fold: letters beyond ASCII keep their case, as the comparison does.
TEST(HashNoCase, HashesAlikeExactlyWhatComparesEqual)
{
    const HashCase cases[] = {
        {L"Pump", L"pUMP", true},       {L"", L"", true},          {L"Pump", L"Pumps", false},
        {L"\u00C4rger", L"\u00E4rger", false}, {L"a b", L"A B", true}, {L"ab", L"ba", false},
    };
    for (const HashCase& c : cases) {
        EXPECT_EQ(vx::HashNoCase(c.a) == vx::HashNoCase(c.b), c.alike) << std::wstring(c.a);
        EXPECT_EQ(vx::EqualNoCase(c.a, c.b), c.alike) << std::wstring(c.a);
    }
}

} // namespace
