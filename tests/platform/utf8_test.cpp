/*
 * Checks conversion between UTF-8 bytes and wide text in both directions, with one wchar_t holding
 * a whole code point, even above U+FFFF. Decoding never rejects the bad inputs tried here: it puts
 * U+FFFD in their place, and IsValidUtf8 tells whether such a repair is needed. Encoding likewise
 * writes U+FFFD for values UTF-8 cannot carry. Utf16Length counts the units the same text would
 * take in UTF-16.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// A string rather than a character, so that adding it to a literal joins text; a literal plus a
// bare wchar_t would move the pointer instead.
const std::wstring kFffd(1, vx::kReplacementChar);

std::wstring Replacements(std::size_t n)
{
    return std::wstring(n, vx::kReplacementChar);
}

TEST(Utf8, RoundTripOfACharacterAboveTheBasicPlane)
{
    // 0x1F600 splits into the bit groups 000, 011111, 011000 and 000000, which with their prefixes
    // give F0, 9F, 98 and 80.
    const std::string bytes = "\xF0\x9F\x98\x80";
    EXPECT_EQ(vx::Utf8ToWide(bytes), L"\U0001F600");
    EXPECT_EQ(vx::WideToUtf8(L"\U0001F600"), bytes);
}

TEST(Utf8, RoundTripOfMixedText)
{
    const std::wstring text = L"Pump \u00E9t\u00E9 \u20AC5 \u4E2D\U0001F600 end";
    const std::string bytes = vx::WideToUtf8(text);
    // The literal is broken before the 5 because a hexadecimal escape takes in as many hex digits
    // as follow it.
    EXPECT_EQ(bytes, "Pump \xC3\xA9t\xC3\xA9 \xE2\x82\xAC" "5 \xE4\xB8\xAD\xF0\x9F\x98\x80 end");
    EXPECT_EQ(vx::Utf8ToWide(bytes), text);
}

TEST(Utf8, EveryLengthBoundaryRoundTrips)
{
    struct Case {
        char32_t value;
        std::size_t bytes;
    };
    // The values stand on both sides of each change of length, as 0x7F with one byte and 0x80 with
    // two. 0xD7FF and 0xE000 enclose the surrogates, which have no encoding.
    const Case cases[] = {{0x0, 1},    {0x7F, 1},    {0x80, 2},     {0x7FF, 2},     {0x800, 3},
                          {0xD7FF, 3}, {0xE000, 3},  {0xFFFF, 3},   {0x10000, 4},   {0x10FFFF, 4}};
    for (const Case& c : cases) {
        const std::wstring wide(1, static_cast<wchar_t>(c.value));
        const std::string bytes = vx::WideToUtf8(wide);
        // The length is checked on its own, since an encoder and a decoder that share a mistake
        // would still round-trip.
        EXPECT_EQ(bytes.size(), c.bytes) << std::hex << static_cast<unsigned>(c.value);
        EXPECT_EQ(vx::Utf8ToWide(bytes), wide) << std::hex << static_cast<unsigned>(c.value);
    }
}

TEST(Utf8, BadInputBecomesOneReplacementPerMaximalBadPart)
{
    struct Case {
        const char* name;
        std::string_view bytes;
        std::wstring expected;
    };
    // E2 82 is a good beginning of a three-byte form, so both bytes become one replacement. C0 can
    // begin no form, so C0 AF gives two. After E0 the next byte must be at least A0, so in E0 80
    // AF the lead ends alone and the two others count singly: three.
    const Case cases[] = {
        {"truncated at the end", "a\xE2\x82", L"a" + kFffd},
        {"truncated before ASCII", "\xE2\x82" "b", kFffd + L"b"},
        {"truncated four-byte form", "\xF0\x9F\x98", kFffd},
        {"overlong two-byte slash", "\xC0\xAF", Replacements(2)},
        {"overlong three-byte", "\xE0\x80\xAF", Replacements(3)},
        {"overlong four-byte", "\xF0\x80\x80\xAF", Replacements(4)},
        {"lone continuation", "a\x80" "b", L"a" + kFffd + L"b"},
        {"two lone continuations", "\xBF\x80", Replacements(2)},
        {"high surrogate encoded", "\xED\xA0\x80", Replacements(3)},
        {"low surrogate encoded", "\xED\xBF\xBF", Replacements(3)},
        {"above U+10FFFF", "\xF4\x90\x80\x80", Replacements(4)},
        {"invalid lead bytes", "\xFE\xFF", Replacements(2)},
        {"five-byte form", "\xF8\x88\x80\x80\x80", Replacements(5)},
        {"bad byte inside", "\xE2\x28\xA1", kFffd + L"(" + kFffd},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vx::Utf8ToWide(c.bytes), c.expected) << c.name;
        EXPECT_FALSE(vx::IsValidUtf8(c.bytes)) << c.name;
    }
}

// A replacement character sent as such is UTF-8 like any other; a bad part
// of the same length is not.
TEST(Utf8, ValidTextIsToldFromTextThatNeedsRepair)
{
    struct Case {
        const char* name;
        std::string_view bytes;
        bool valid;
    };
    // F0 9F 98 is as long as EF BF BD, the encoding of U+FFFD, so comparing lengths before and
    // after decoding would not reveal the repair.
    const Case cases[] = {
        {"empty", "", true},
        {"ASCII with a zero", std::string_view("a\0b", 3), true},
        {"every length", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true},
        {"the replacement character itself", "\xEF\xBF\xBD", true},
        {"a bad part three bytes long", "\xF0\x9F\x98" "a", false},
        {"a lone continuation after good text", "\xC3\xA9\x80", false},
    };
    for (const Case& c : cases) EXPECT_EQ(vx::IsValidUtf8(c.bytes), c.valid) << c.name;
}

TEST(Utf8, DecodingIntoAReusedTextLeavesNothingOfTheTextBefore)
{
    // Each case decodes into the text the case before it left, so a longer text
    // is overwritten by a shorter one and the other way round.
    struct Case {
        std::string_view bytes;
        std::wstring expected;
    };
    // In the long mixed case the two bytes of U+00E9 follow seven letters and so cross an
    // eight-byte edge; in the last case the bad byte comes right after eight letters.
    const Case cases[] = {
        {"a longer text first", L"a longer text first"},
        {"short", L"short"},
        {"", L""},
        {"\xF0\x9F\x98\x80\xE2\x82", L"\U0001F600" + kFffd},
        {"1234567\xC3\xA9" "89abcdefgh\xE2\x82\xAC" "ij\xF0\x9F\x98\x80" "klmnopqrstu\xFF",
         L"1234567\u00E9" L"89abcdefgh\u20AC" L"ij\U0001F600" L"klmnopqrstu" + kFffd},
        {"x\xC0\xAFy", L"x" + Replacements(2) + L"y"},
        {"abcdefgh\x80", L"abcdefgh" + kFffd},
    };
    std::wstring reused;
    for (const Case& c : cases) {
        vx::Utf8ToWideInto(c.bytes, reused);
        EXPECT_EQ(reused, c.expected) << c.bytes;
    }
}

TEST(Utf8, EmbeddedZerosAreKept)
{
    // The lengths are given because a string built from a bare literal ends at its first zero,
    // which would leave only "a" to compare.
    EXPECT_EQ(vx::Utf8ToWide(std::string_view("a\0b", 3)), std::wstring(L"a\0b", 3));
    EXPECT_EQ(vx::WideToUtf8(std::wstring_view(L"a\0b", 3)), std::string("a\0b", 3));
}

TEST(Utf8, ValuesUtf8CannotCarryBecomeTheReplacementOnOutput)
{
    const std::string replacement = "\xEF\xBF\xBD";
    const wchar_t cases[] = {static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0xDBFF), static_cast<wchar_t>(0xDC00),
                             static_cast<wchar_t>(0xDFFF), static_cast<wchar_t>(0x110000), static_cast<wchar_t>(-1)};
    for (wchar_t c : cases) {
        EXPECT_EQ(vx::WideToUtf8(std::wstring(1, c)), replacement) << std::hex << static_cast<long>(c);
    }
    // The text starts with "x" to show that AppendUtf8 adds to what is there instead of replacing
    // it.
    std::string out = "x";
    vx::AppendUtf8(out, static_cast<wchar_t>(0xD83D));
    EXPECT_EQ(out, "x" + replacement);
}

TEST(Utf8, Utf16LengthCountsTwoUnitsAboveTheBasicPlane)
{
    EXPECT_EQ(vx::Utf16Length(L"a\U0001F600"), 3u);
    EXPECT_EQ(vx::Utf16Length(L""), 0u);
    // U+FFFF takes one unit and the other two take two each: 1 + 2 + 2 = 5.
    EXPECT_EQ(vx::Utf16Length(L"\uFFFF\U00010000\U0010FFFF"), 5u);
    // What cannot be encoded travels as one U+FFFD.
    EXPECT_EQ(vx::Utf16Length(std::wstring(1, static_cast<wchar_t>(0x110000))), 1u);
    // As an unsigned value -1 lies far above 0xFFFF, so a bare test for that limit would count two
    // units.
    EXPECT_EQ(vx::Utf16Length(std::wstring(1, static_cast<wchar_t>(-1))), 1u);
}

} // namespace
