/*
 * Checks GUIDs as text, as fresh random values and as ordered keys. The tests write a known value,
 * read it back in either case and refuse a list of malformed texts. A new GUID is then inspected
 * for its version and variant bits and sent through text and back, which ties NewGuid, GuidToText
 * and GuidFromText together.
 */
#include "platform/guid.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vx::com::Guid;

const Guid kSample{0x8B027601, 0x2428, 0x11D5, {0xA6, 0xBE, 0x00, 0xA0, 0x24, 0x4B, 0xC6, 0xAA}};

TEST(GuidTest, TextIsBracedUpperCaseInFieldOrder)
{
    EXPECT_EQ(vx::com::GuidToText(kSample), L"{8B027601-2428-11D5-A6BE-00A0244BC6AA}");
    // Each field is padded with zeros to its full width. The first two bytes of data4 form the
    // fourth group and the other six the fifth, so the final byte 4 ends the text.
    EXPECT_EQ(vx::com::GuidToText(Guid{0x1, 0x2, 0x3, {0, 0, 0, 0, 0, 0, 0, 0x4}}),
              L"{00000001-0002-0003-0000-000000000004}");
    EXPECT_EQ(vx::com::GuidToText(vx::com::kNullGuid), L"{00000000-0000-0000-0000-000000000000}");
}

TEST(GuidTest, ParsesEitherCase)
{
    const auto upper = vx::com::GuidFromText(L"{8B027601-2428-11D5-A6BE-00A0244BC6AA}");
    const auto lower = vx::com::GuidFromText(L"{8b027601-2428-11d5-a6be-00a0244bc6aa}");
    ASSERT_TRUE(upper.has_value());
    ASSERT_TRUE(lower.has_value());
    EXPECT_EQ(*upper, kSample);
    EXPECT_EQ(*lower, kSample);
}

TEST(GuidTest, RejectsAnythingButTheBracedForm)
{
    // Covers wrong lengths, brackets, dash positions and digits. The text starting {8B0276012-428
    // has the right length and number of dashes with one dash moved, so counting is not enough.
    // The plus sign and the blank are characters that C's strtoul would skip before a number.
    const wchar_t* bad[] = {
        L"",
        L"8B027601-2428-11D5-A6BE-00A0244BC6AA",
        L"{8B027601-2428-11D5-A6BE-00A0244BC6A}",
        L"{8B027601-2428-11D5-A6BE-00A0244BC6AAA}",
        L"{8B027601-2428-11D5-A6BE-00A0244BC6AA",
        L"(8B027601-2428-11D5-A6BE-00A0244BC6AA)",
        L"{8B0276012-428-11D5-A6BE-00A0244BC6AA}",
        L"{8B027601-2428-11D5-A6BE00-A0244BC6AA}",
        L"{8B02760G-2428-11D5-A6BE-00A0244BC6AA}",
        L"{+B027601-2428-11D5-A6BE-00A0244BC6AA}",
        L"{ B027601-2428-11D5-A6BE-00A0244BC6AA}",
        L" {8B027601-2428-11D5-A6BE-00A0244BC6AA}",
        L"{8B027601a2428-11D5-A6BE-00A0244BC6AA}",
        L"{8B027601-2428a11D5-A6BE-00A0244BC6AA}",
        L"{8B027601-2428-11D5aA6BE-00A0244BC6AA}",
        L"{8B027601-2428-11D5-A6BEa00A0244BC6AA}",
        L"{8B027601-2428-11D5-A6BE-00A0244BC6A-}",
        L"{8B027601-2428-1-D5-A6BE-00A0244BC6AA}",
        L"{8B027601-2428-11D5-A6BE-00A0244BC6AA{",
        // Characters beside the digit ranges, and ones whose low byte is a digit.
        L"{8B02760/-2428-11D5-A6BE-00A0244BC6AA}",
        L"{8B02760:-2428-11D5-A6BE-00A0244BC6AA}",
        L"{8B02760@-2428-11D5-A6BE-00A0244BC6AA}",
        L"{8B02760`-2428-11D5-A6BE-00A0244BC6AA}",
        L"{8B02760g-2428-11D5-A6BE-00A0244BC6AA}",
        L"{8B02760\u0130-2428-11D5-A6BE-00A0244BC6AA}",
        L"{8B02760\uFF10-2428-11D5-A6BE-00A0244BC6AA}",
        L"{8B02760\U00010041-2428-11D5-A6BE-00A0244BC6AA}",
    };
    for (const wchar_t* text : bad) {
        EXPECT_FALSE(vx::com::GuidFromText(text).has_value()) << std::wstring(text).size();
    }
}

TEST(GuidTest, NewGuidsAreRandomVersionFourInFieldOrder)
{
    const Guid a = vx::com::NewGuid();
    const Guid b = vx::com::NewGuid();
    // Equality is possible in principle, but a version 4 GUID has 122 random bits, so a chance
    // match is negligible.
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a.IsNull());
    // The version sits in the top nibble of the third field and the variant in
    // the top bits of the fourth only when the bytes were mapped in text order.
    EXPECT_EQ(a.data3 >> 12, 4);
    // The mask keeps the top two bits, which must be 10, so first bytes from 80 to BF pass.
    EXPECT_EQ(a.data4[0] & 0xC0, 0x80);
    const std::wstring text = vx::com::GuidToText(a);
    // The brace, eight digits, a dash, four digits and another dash fill positions 0 to 14, which
    // puts the version digit at 15.
    EXPECT_EQ(text[15], L'4');
    const auto parsed = vx::com::GuidFromText(text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, a);
}

TEST(GuidTest, OrderComparesFieldsThenBytes)
{
    // The last two bytes are 0, 9 against 1, 0, and the earlier byte decides. bigFirst has only
    // zero bytes there but sorts last through its first field. That low is not less than itself
    // keeps the order strict, as sorted containers require.
    const Guid low{1, 0, 0, {0, 0, 0, 0, 0, 0, 0, 9}};
    const Guid high{1, 0, 0, {0, 0, 0, 0, 0, 0, 1, 0}};
    const Guid bigFirst{2, 0, 0, {}};
    EXPECT_TRUE(low < high);
    EXPECT_FALSE(high < low);
    EXPECT_TRUE(high < bigFirst);
    EXPECT_FALSE(low < low);
    EXPECT_TRUE(vx::com::kNullGuid.IsNull());
}

} // namespace
