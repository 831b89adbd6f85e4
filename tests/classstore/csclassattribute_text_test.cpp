/*
 * Pins how attribute text becomes booleans, doubles and variants. The two parsers answer through a
 * result and an out parameter, while ConvertTextToVariant takes the wanted type and fills the
 * variant, returns false or throws. Within a test the value or variant is mostly reused from call
 * to call, so the checks depend on their order.
 */
#include "classstore/csclassattribute_text.h"
#include "globalinclude/vxcomexception.h"
#include "support/scoped_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using vx::com::Variant;

// The whole text has to match: "10", "onward" and " on" contain an accepted form but fail.
TEST(ParseBoolText, AcceptsDigitsAndWordsInAnyCase)
{
    const struct {
        const wchar_t* text;
        HRESULT hr;
        bool value;
    } cases[] = {
        {L"ON", S_OK, true},    {L"Off", S_OK, false}, {L"1", S_OK, true},      {L"0", S_OK, false},
        {L"Yes", S_OK, true},   {L"no", S_OK, false},  {L"TRUE", S_OK, true},   {L"false", S_OK, false},
        {L"10", E_FAIL, false}, {L"", E_FAIL, false},  {nullptr, E_FAIL, false}, {L"onward", E_FAIL, false},
        {L" on", E_FAIL, false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so a success that wrote nothing would
        // show: for "ON" it starts false and must end true.
        bool value = !c.value;
        EXPECT_EQ(ParseBoolText(c.text, value), c.hr) << (c.text ? c.text : L"<null>");
        if (c.hr == S_OK) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(ParseLocaleDouble, ReadsTheLeadingNumberWithAPoint)
{
    double value = 0.0;
    EXPECT_TRUE(ParseLocaleDouble(L"1.5", value));
    EXPECT_EQ(value, 1.5);
    EXPECT_TRUE(ParseLocaleDouble(L"12abc", value));
    EXPECT_EQ(value, 12.0);
    EXPECT_TRUE(ParseLocaleDouble(L"  -2e3", value));
    EXPECT_EQ(value, -2000.0);
    EXPECT_FALSE(ParseLocaleDouble(L"abc", value));
    EXPECT_TRUE(std::isnan(value));
    // The failure above left NaN here; the reset makes the NaN after the empty text a fresh
    // result.
    value = 0.0;
    EXPECT_FALSE(ParseLocaleDouble(L"", value));
    EXPECT_TRUE(std::isnan(value));
    EXPECT_FALSE(ParseLocaleDouble(nullptr, value));
}

TEST(ParseLocaleDouble, APointStaysTheDecimalPointUnderACommaLocale)
{
    // The decimal sign of this locale is a comma, so a parser that followed it would stop at the
    // point and read 1.5 as 1.
    VX_REQUIRE_LOCALE(locale, "de_DE.UTF-8");
    double value = 0.0;
    EXPECT_TRUE(ParseLocaleDouble(L"1.5", value));
    EXPECT_EQ(value, 1.5);
    Variant variant;
    EXPECT_TRUE(ConvertTextToVariant(variant, L"2.25", vx::com::VT_R8));
    EXPECT_EQ(variant.r8(), 2.25);
}

TEST(ConvertTextToVariant, ConvertsToTheRequestedType)
{
    Variant variant;
    EXPECT_TRUE(ConvertTextToVariant(variant, L"42abc", vx::com::VT_I4));
    EXPECT_EQ(variant.i4(), 42);
    // Text without digits succeeds as 0 for VT_I4, while "soon" fails for VT_R8 below.
    EXPECT_TRUE(ConvertTextToVariant(variant, L"abc", vx::com::VT_I4));
    EXPECT_EQ(variant.i4(), 0);
    // Too large for 32 bits: the result is held at the maximum instead of wrapping round.
    EXPECT_TRUE(ConvertTextToVariant(variant, L"99999999999", vx::com::VT_I4));
    EXPECT_EQ(variant.i4(), 2147483647);
    EXPECT_TRUE(ConvertTextToVariant(variant, L"0.5", vx::com::VT_DATE));
    EXPECT_EQ(variant.vt(), vx::com::VT_DATE);
    EXPECT_EQ(variant.date(), 0.5);
    EXPECT_FALSE(ConvertTextToVariant(variant, L"soon", vx::com::VT_R8));
    EXPECT_EQ(variant.vt(), vx::com::VT_NULL);
    EXPECT_TRUE(ConvertTextToVariant(variant, L"yes", vx::com::VT_BOOL));
    EXPECT_EQ(variant.boolVal(), vx::com::VARIANT_TRUE);
    // Empty text is a value for VT_BSTR, empty but not null; for VT_I4 it is a failure that leaves
    // VT_NULL.
    EXPECT_TRUE(ConvertTextToVariant(variant, L"", vx::com::VT_BSTR));
    EXPECT_EQ(variant.text().View(), L"");
    EXPECT_FALSE(variant.text().IsNull());
    EXPECT_FALSE(ConvertTextToVariant(variant, L"", vx::com::VT_I4));
    EXPECT_EQ(variant.vt(), vx::com::VT_NULL);
    EXPECT_FALSE(ConvertTextToVariant(variant, nullptr, vx::com::VT_BOOL));
    EXPECT_EQ(variant.vt(), vx::com::VT_NULL);
}

TEST(ConvertTextToVariant, RaisesForNoBooleanAndForTypesWithoutATextForm)
{
    Variant variant;
    try {
        // Text that is no boolean throws, whereas null text for the same type just returns false.
        ConvertTextToVariant(variant, L"maybe", vx::com::VT_BOOL);
        ADD_FAILURE() << "no exception";
    } catch (const VXComException& error) {
        EXPECT_EQ(error.hr, E_FAIL);
    }
    try {
        ConvertTextToVariant(variant, L"1", vx::com::VT_I2);
        ADD_FAILURE() << "no exception";
    } catch (VXComException& error) {
        EXPECT_EQ(error.hr, E_FAIL);
        EXPECT_NE(std::wstring(error.GetDescription().c_str()).find(L"No defined XML format for given type"),
                  std::wstring::npos);
    }
    EXPECT_EQ(variant.vt(), vx::com::VT_NULL);
}

} // namespace
