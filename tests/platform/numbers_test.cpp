/*
 * Checks the conversions between numbers and wide text against tables of exact expected results.
 * The tables for doubles sit in plain functions, so the same rows run once in the default C locale
 * and again with a comma as the decimal point, where a conversion that followed the C library's
 * locale would print or expect the comma. The round-trip table feeds the output of DoubleToText to
 * ParseDouble, so a failure there can come from either of the two. The integer tests pair a
 * clamping parser with one that also reports that it clamped.
 */
#include "platform/numbers.h"
#include "support/scoped_env.h"
#include "support/scoped_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

void ExpectDoubleToTextTable()
{
    struct Case {
        double value;
        const wchar_t* text;
    };
    // The text has 16 significant digits where they read back as the same double, else 17. That is
    // not always the shortest text: -1e60 lies just short of the round number and keeps its 16
    // digits instead of becoming -1e+60. For 123456789012345678.0, 16 digits would read back as a
    // neighbour, so 17 appear. Exponent form starts at 1e16 and below 0.0001, as with "%.16g", so
    // 1e15 is written out in full.
    const Case cases[] = {
        {0.1, L"0.1"},
        {1e20, L"1e+20"},
        {1.0, L"1"},
        {-1e60, L"-9.999999999999999e+59"},
        {0.0, L"0"},
        {-1.5, L"-1.5"},
        {1e15, L"1000000000000000"},
        {1e16, L"1e+16"},
        {0.0001, L"0.0001"},
        {0.00001, L"1e-05"},
        {123456789012345678.0, L"1.2345678901234568e+17"},
        {1.0 / 3.0, L"0.3333333333333333"},
        {kInf, L"inf"},
        {-kInf, L"-inf"},
        {std::numeric_limits<double>::quiet_NaN(), L"nan"},
    };
    for (const Case& c : cases) EXPECT_EQ(vx::DoubleToText(c.value), c.text);
}

// Every finite double reads back as itself; "%.16g"'s bytes are kept wherever
// they already do, so files written before keep their bytes.
void ExpectDoubleToTextRoundTrips()
{
    struct Case {
        double value;
        const wchar_t* text;
    };
    constexpr double kMax = std::numeric_limits<double>::max();
    // These rows sit where 16 digits stop being enough. 0.1 + 0.2 would print as 0.3, which is
    // another double, and the largest double would round up to 1.797693134862316e+308, which
    // overflows when read. Doubles below the normal range carry fewer bits, so 16 digits do for
    // them.
    const Case cases[] = {
        {0.1, L"0.1"},
        {273.15, L"273.15"},
        {1.0 / 3.0, L"0.3333333333333333"},
        {1e300, L"1e+300"},
        {-2.5e-300, L"-2.5e-300"},
        {0.1 + 0.2, L"0.30000000000000004"},
        {kMax, L"1.7976931348623157e+308"},
        {-kMax, L"-1.7976931348623157e+308"},
        {std::nextafter(kMax, 0.0), L"1.7976931348623155e+308"},
        {2.2250738585072014e-308, L"2.2250738585072014e-308"},
        {std::numeric_limits<double>::denorm_min(), L"4.940656458412465e-324"},
        {-std::numeric_limits<double>::denorm_min(), L"-4.940656458412465e-324"},
        {1e-310, L"9.999999999999969e-311"},
        {std::nextafter(2.2250738585072014e-308, 0.0), L"2.225073858507201e-308"},
        {-0.0, L"-0"},
    };
    for (const Case& c : cases) {
        const std::wstring text = vx::DoubleToText(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        const std::optional<vx::ParsedDouble> read = vx::ParseDouble(text);
        // Stops the test before an empty optional is dereferenced.
        ASSERT_TRUE(read.has_value()) << c.value;
        EXPECT_EQ(read->value, c.value) << text;
        // -0.0 and 0.0 compare equal, so only the sign bit shows that the minus survived.
        EXPECT_EQ(std::signbit(read->value), std::signbit(c.value)) << text;
    }
}

struct DoubleCase {
    const wchar_t* text;
    std::optional<double> value;
    // Counted from the start of the text, leading white space included.
    std::size_t consumed;
};

void ExpectParseDoubleTable()
{
    // The number ends at the first character that cannot continue it. In the second row four
    // white-space characters and the six of "-2.5e3" make 10. "1e" consumes only the 1, since an
    // exponent without digits is not part of the number, and "1,5" stops at the comma. A no-break
    // space is not skipped as white space, so the last row has no number.
    const DoubleCase cases[] = {
        {L"1.5", 1.5, 3},
        {L"  \t\n-2.5e3", -2500.0, 10},
        {L"+.5", 0.5, 3},
        {L"12abc", 12.0, 2},
        {L"1,5", 1.0, 1},
        {L"1e", 1.0, 1},
        {L"7.25E-2 rest", 0.0725, 7},
        {L"1.5\u00E9", 1.5, 3},
        {L"inf", kInf, 3},
        {L"-Infinity", -kInf, 9},
        {L"", std::nullopt, 0},
        {L"   ", std::nullopt, 0},
        {L"abc", std::nullopt, 0},
        {L"-", std::nullopt, 0},
        {L".", std::nullopt, 0},
        {L",5", std::nullopt, 0},
        {L"\u00A01", std::nullopt, 0},
    };
    for (const DoubleCase& c : cases) {
        const std::optional<vx::ParsedDouble> parsed = vx::ParseDouble(c.text);
        ASSERT_EQ(parsed.has_value(), c.value.has_value()) << c.text;
        // Rows without a number end here; their consumed count is not compared.
        if (!parsed) continue;
        EXPECT_EQ(parsed->value, *c.value) << c.text;
        EXPECT_EQ(parsed->consumed, c.consumed) << c.text;
    }
    // NaN is unequal to itself, so it cannot be a row of the table. The count of 4 is the space
    // and three letters.
    const std::optional<vx::ParsedDouble> nan = vx::ParseDouble(L" nan");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(nan->value));
    EXPECT_EQ(nan->consumed, 4u);
}

TEST(Numbers, DoubleToTextInTheCLocale)
{
    ExpectDoubleToTextTable();
}

TEST(Numbers, DoubleToTextReadsBackAsTheSameDouble)
{
    ExpectDoubleToTextRoundTrips();
}

TEST(Numbers, ParseDoubleInTheCLocale)
{
    ExpectParseDoubleTable();
}

// The rows must hold unchanged here: 0.1 is still printed with a dot, and "1,5" still reads as 1.
TEST(Numbers, DoubleToTextAndParseDoubleIgnoreACommaDecimalLocale)
{
    VX_REQUIRE_LOCALE(locale, "de_DE.UTF-8");
    ExpectDoubleToTextTable();
    ExpectDoubleToTextRoundTrips();
    ExpectParseDoubleTable();
}

TEST(Numbers, DoubleToTextAndParseDoubleIgnoreTheUsersLocaleFromTheEnvironment)
{
    VX_REQUIRE_LOCALE(locale, "de_DE.UTF-8");
    const vxtest::ScopedEnv env("LC_ALL", "de_DE.UTF-8");
    // The empty name makes setlocale take the locale from the environment, where LC_ALL overrides
    // the other locale variables, so it has to be set first.
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
    // Proves that the comma is in force; without it the tables would pass and show nothing about
    // locales.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    ExpectDoubleToTextTable();
    ExpectParseDoubleTable();
}

TEST(Numbers, ParseInt32ReadsLikePercentLdAndClamps)
{
    struct Case {
        const wchar_t* text;
        std::optional<std::int32_t> value;
    };
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // Reading stops at the first character that is not a decimal digit, so "1.9" gives 1 and
    // "0x10" gives 0. Values beyond either limit become that limit, even when they would not fit
    // 64 bits. A sign must be followed directly by a digit, so "+ 5" is no number at all.
    const Case cases[] = {
        {L"42", 42},
        {L"  -17x", -17},
        {L"+5", 5},
        {L"\t007", 7},
        {L"1.9", 1},
        {L"0x10", 0},
        {L"2147483647", kMax},
        {L"2147483648", kMax},
        {L"-2147483648", kMin},
        {L"-2147483649", kMin},
        {L"99999999999999999999999999", kMax},
        {L"-99999999999999999999999999", kMin},
        {L"", std::nullopt},
        {L" ", std::nullopt},
        {L"-", std::nullopt},
        {L"+ 5", std::nullopt},
        {L"abc", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(vx::ParseInt32(c.text), c.value) << c.text;
}

TEST(Numbers, ParseInt32CheckedTellsANumberBeyond32BitsFromALimit)
{
    struct Case {
        const wchar_t* text;
        bool outOfRange;
    };
    // 2147483647 and 2147483648 both come out as the same value; only the flag tells them apart.
    const Case cases[] = {
        {L"2147483647", false},   {L"-2147483648", false}, {L"2147483648", true},
        {L"-2147483649", true},   {L" 99999999999999999999x", true}, {L"12abc", false},
    };
    for (const Case& c : cases) {
        const std::optional<vx::ParsedInt32> parsed = vx::ParseInt32Checked(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->outOfRange, c.outOfRange) << c.text;
        EXPECT_EQ(parsed->value, vx::ParseInt32(c.text)) << c.text;
    }
    EXPECT_FALSE(vx::ParseInt32Checked(L"abc").has_value());
}

} // namespace
