/*
 * Pins the output of the wide-character formatter. One shared table of formats and expected texts
 * runs in the C locale, a UTF-8 locale and one with a decimal comma, and has to give the same
 * result in each. Separate tests cover long texts and extreme widths and precisions.
 */
#include "platform/format.h"
#include "platform/hresult.h"
#include "support/scoped_locale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Hands out its characters through c_str() and, unlike std::wstring, may return null there. Format
// has to print (null) for it as it does for a null pointer.
struct OwnedLike {
    const wchar_t* text;
    const wchar_t* c_str() const { return text; }
};

// The formats the system uses, each with its expected text.
void ExpectFormatTable()
{
    const std::int32_t i32 = -42;
    const HRESULT hr = MakeHResult(0x8004C001u);
    const std::wstring wide = L"Pump";
    const wchar_t* nullText = nullptr;

    EXPECT_EQ(vx::Format(L"[%ls]", L"Vessel"), L"[Vessel]");
    EXPECT_EQ(vx::Format(L"[%s]", wide), L"[Pump]");
    EXPECT_EQ(vx::Format(L"[%S]", std::wstring_view(L"été")), L"[été]");
    EXPECT_EQ(vx::Format(L"%d|%ld|%i", i32, i32, 7), L"-42|-42|7");
    EXPECT_EQ(vx::Format(L"Library Search Path(%ld)", std::int32_t{3}), L"Library Search Path(3)");
    EXPECT_EQ(vx::Format(L"Unknown error 0x%0lX", hr), L"Unknown error 0x8004C001");
    EXPECT_EQ(vx::Format(L"%lx", E_INVALIDARG), L"80070057");
    // As 32 unsigned bits, -1 is 2^32 - 1.
    EXPECT_EQ(vx::Format(L"%u", -1), L"4294967295");
    EXPECT_EQ(vx::Format(L"[%*ls]", 6, L"ab"), L"[    ab]");
    EXPECT_EQ(vx::Format(L"[%-*ls]", 4, L"ab"), L"[ab  ]");
    EXPECT_EQ(vx::Format(L"[%.*ls]", 3, L"abcdef"), L"[abc]");
    EXPECT_EQ(vx::Format(L"%.16g", 0.1), L"0.1");
    EXPECT_EQ(vx::Format(L"%.16g", 1e20), L"1e+20");
    EXPECT_EQ(vx::Format(L"%.16g", -1e60), L"-9.999999999999999e+59");
    EXPECT_EQ(vx::Format(L"%.16g", 1.5), L"1.5");
    EXPECT_EQ(vx::Format(L"%g|%f|%e", 2.5, 2.5, 2.5), L"2.5|2.500000|2.500000e+00");
    EXPECT_EQ(vx::Format(L"[%ls]", nullText), L"[(null)]");
    EXPECT_EQ(vx::Format(L"[%ls]", OwnedLike{nullptr}), L"[(null)]");
    EXPECT_EQ(vx::Format(L"[%ls]", OwnedLike{L"x"}), L"[x]");
    // The narrow text is read as UTF-8, so C3 A9 becomes one letter. The second placeholder has no
    // argument and adds nothing.
    EXPECT_EQ(vx::Format(L"%s from %s", "narrow \xC3\xA9"), L"narrow é from ");
    EXPECT_EQ(vx::FormatWithFallback(L"Pump", L"%ls: %ls is missing"), L"Pump: Pump is missing");
    EXPECT_EQ(vx::Format(L"%05d|%-5d|%+d|%x|%#x", 42, 42, 42, 255, 255), L"00042|42   |+42|ff|0xff");
    EXPECT_EQ(vx::Format(L"%c%lc", L'A', L'é'), L"Aé");
    EXPECT_EQ(vx::Format(L"100%% done"), L"100% done");
    // An argument of the wrong kind gives a question mark, where C's printf would have undefined
    // behaviour.
    EXPECT_EQ(vx::Format(L"%d", L"text"), L"?");
    EXPECT_EQ(vx::Format(L"%ls", 5), L"?");
    EXPECT_EQ(vx::Format(L"%lld", std::int64_t{-9000000000}), L"-9000000000");
    // A lone percent sign at the end and an unknown conversion letter are copied as they stand.
    EXPECT_EQ(vx::Format(L"tail %"), L"tail %");
    EXPECT_EQ(vx::Format(L"%q"), L"%q");
}

TEST(Format, TableInTheCLocale)
{
    ExpectFormatTable();
}

TEST(Format, TableInUtf8Locale)
{
    VX_REQUIRE_LOCALE(locale, "C.UTF-8");
    ExpectFormatTable();
}

TEST(Format, TableInCommaDecimalLocale)
{
    // C's own printf functions would write 2,5 here, while the table still expects 2.5.
    VX_REQUIRE_LOCALE(locale, "de_DE.UTF-8");
    ExpectFormatTable();
}

TEST(Format, LongTextIsKeptWhole)
{
    const std::wstring text(3000, L'x');
    EXPECT_EQ(vx::Format(L"<%ls>", text).size(), 3002u);
}

} // namespace

// A width or precision taken from an argument is as untrusted as any other value:
// extreme ones are held to the limit of written counts instead of overflowing or
// asking for gigabytes of padding.
TEST(Format, ExtremeStarCountsAreHeldToTheCountLimit)
{
    const std::int32_t smallest = INT32_MIN;
    const std::int32_t largest = INT32_MAX;
    // A negative star width means left alignment by its absolute value, but INT32_MIN has no
    // positive counterpart in 32 bits. The result is 999999 characters plus the two brackets.
    const std::wstring left = vx::Format(L"[%*d]", smallest, 5);
    EXPECT_EQ(left.size(), std::size_t{999999} + 2);
    EXPECT_EQ(left.substr(0, 3), L"[5 ");
    const std::wstring right = vx::Format(L"[%*d]", largest, 5);
    EXPECT_EQ(right.size(), std::size_t{999999} + 2);
    EXPECT_EQ(right.substr(right.size() - 3), L" 5]");
    // The low 32 bits of 1 << 40 are zero, so cutting the value to an int would give the three
    // characters [5] instead of the limit.
    EXPECT_EQ(vx::Format(L"[%*d]", std::int64_t{1} << 40, 5).size(), std::size_t{999999} + 2);
    // Zero, the point and 999999 decimals make 1000001 characters, and the brackets add two.
    EXPECT_EQ(vx::Format(L"[%.*f]", largest, 0.5).size(), std::size_t{999999} + 4);
    EXPECT_EQ(vx::Format(L"[%9999999d]", 5).size(), std::size_t{999999} + 2);
}
