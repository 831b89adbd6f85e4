/*
 * Pins down how ChangeType turns one Variant into another type: which values convert, how they
 * round, and which HRESULT refuses the rest. Several tests run a table of cases through the same
 * call, and others build the source by hand where references, objects or arrays matter. The result
 * goes to an out Variant that may already hold something, so some cases fill it first and check
 * that a refusal leaves it alone. Overflow means that a readable value does not fit, while type
 * mismatch means that the source has no reading as the target.
 */
#include "platform/changetype.h"
#include "platform/safearray.h"
#include "support/fakecomobject.h"
#include "support/scoped_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace vx::com {
namespace {

// One conversion to VT_I4. The value counts only when hr is S_OK; rows that expect a refusal carry
// 0 there, and it is not compared.
struct ToI4Case {
    const char* name;
    Variant source;
    HRESULT hr;
    std::int32_t value;
};

TEST(ChangeType, ToI4)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Text has to be a number from end to end once the blanks around it are dropped: "12abc" and
    // "1e" are mismatches, not 12 and 1. A well-formed number that is too large, even one of 30
    // digits, is an overflow instead. True gives -1 because VARIANT_TRUE has all bits set. An
    // empty Variant reads as 0, but empty text and null text are refused.
    const ToI4Case cases[] = {
        {"2.5 rounds to even", Variant::FromR8(2.5), S_OK, 2},
        {"3.5 rounds to even", Variant::FromR8(3.5), S_OK, 4},
        {"-2.5 rounds to even", Variant::FromR8(-2.5), S_OK, -2},
        {"-3.5 rounds to even", Variant::FromR8(-3.5), S_OK, -4},
        {"0.5", Variant::FromR8(0.5), S_OK, 0},
        {"2.4999", Variant::FromR8(2.4999), S_OK, 2},
        {"2.5001", Variant::FromR8(2.5001), S_OK, 3},
        {"r4 1.5", Variant::FromR4(1.5f), S_OK, 2},
        {"top", Variant::FromR8(2147483647.4), S_OK, 2147483647},
        {"above the top after rounding", Variant::FromR8(2147483647.5), DISP_E_OVERFLOW, 0},
        {"bottom after rounding", Variant::FromR8(-2147483648.5), S_OK, std::numeric_limits<std::int32_t>::min()},
        {"below the bottom", Variant::FromR8(-2147483649.0), DISP_E_OVERFLOW, 0},
        {"1e10", Variant::FromR8(1e10), DISP_E_OVERFLOW, 0},
        {"NaN", Variant::FromR8(nan), DISP_E_OVERFLOW, 0},
        {"infinity", Variant::FromR8(inf), DISP_E_OVERFLOW, 0},
        {"ui4 max", Variant::FromUI4(0xFFFFFFFFu), DISP_E_OVERFLOW, 0},
        {"i8 in range", Variant::FromI8(-7), S_OK, -7},
        {"i8 above", Variant::FromI8(std::int64_t{1} << 31), DISP_E_OVERFLOW, 0},
        {"true", Variant::FromBool(true), S_OK, -1},
        {"false", Variant::FromBool(false), S_OK, 0},
        {"empty", Variant(), S_OK, 0},
        {"null", Variant::Null(), DISP_E_TYPEMISMATCH, 0},
        {"missing argument", Variant::Missing(), DISP_E_TYPEMISMATCH, 0},
        {"object", Variant::FromDispatch(nullptr), DISP_E_TYPEMISMATCH, 0},
        {"text 10", Variant::FromText(Bstr(L"10")), S_OK, 10},
        {"text with blanks", Variant::FromText(Bstr(L" \t-42 ")), S_OK, -42},
        {"text 2.5", Variant::FromText(Bstr(L"2.5")), S_OK, 2},
        {"text 1e3", Variant::FromText(Bstr(L"1e3")), S_OK, 1000},
        {"text .5e1", Variant::FromText(Bstr(L".5e1")), S_OK, 5},
        {"text 3000000000", Variant::FromText(Bstr(L"3000000000")), DISP_E_OVERFLOW, 0},
        {"text with 30 digits", Variant::FromText(Bstr(L"999999999999999999999999999999")), DISP_E_OVERFLOW, 0},
        {"text abc", Variant::FromText(Bstr(L"abc")), DISP_E_TYPEMISMATCH, 0},
        {"text 12abc", Variant::FromText(Bstr(L"12abc")), DISP_E_TYPEMISMATCH, 0},
        {"text hex", Variant::FromText(Bstr(L"&H10")), DISP_E_TYPEMISMATCH, 0},
        {"text thousands", Variant::FromText(Bstr(L"1,000")), DISP_E_TYPEMISMATCH, 0},
        {"text inf", Variant::FromText(Bstr(L"inf")), DISP_E_TYPEMISMATCH, 0},
        {"text 1e", Variant::FromText(Bstr(L"1e")), DISP_E_TYPEMISMATCH, 0},
        {"text dot", Variant::FromText(Bstr(L".")), DISP_E_TYPEMISMATCH, 0},
        {"empty text", Variant::FromText(Bstr(L"")), DISP_E_TYPEMISMATCH, 0},
        {"null text", Variant::FromText(Bstr()), DISP_E_TYPEMISMATCH, 0},
    };
    for (const ToI4Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting with a text lets the failure branch see a result that was cleared or half
        // written, which a fresh Variant would hide.
        Variant out = Variant::FromText(Bstr(L"unchanged"));
        EXPECT_EQ(ChangeType(c.source, VT_I4, out), c.hr);
        if (c.hr == S_OK) {
            EXPECT_EQ(out.i4(), c.value);
        } else {
            EXPECT_EQ(out.text(), Bstr(L"unchanged"));
        }
    }
}

// Takes values at and just past the limits of the integer types. A negative real can still suit an
// unsigned type if it rounds to zero, as -0.4 does for VT_UI4, whereas the integer -1 overflows.
TEST(ChangeType, IntegerRangesOfEveryWidth)
{
    // The real limits need care because the largest VT_I8 value, 2^63 - 1, has no exact double and
    // rounds up to 2^63. A range check of the form "not above the maximum as a double" would
    // therefore let 9223372036854775808.0 through. The lower limit, -2^63, is exact and must be
    // accepted.
    const struct {
        Variant source;
        VARTYPE type;
        HRESULT hr;
    } cases[] = {
        {Variant::FromI4(255), VT_UI1, S_OK},
        {Variant::FromI4(256), VT_UI1, DISP_E_OVERFLOW},
        {Variant::FromI4(-1), VT_UI1, DISP_E_OVERFLOW},
        {Variant::FromR8(-0.4), VT_UI4, S_OK},
        {Variant::FromI4(-128), VT_I1, S_OK},
        {Variant::FromI4(-129), VT_I1, DISP_E_OVERFLOW},
        {Variant::FromI4(32767), VT_I2, S_OK},
        {Variant::FromI4(32768), VT_I2, DISP_E_OVERFLOW},
        {Variant::FromI4(65535), VT_UI2, S_OK},
        {Variant::FromUI8(0xFFFFFFFFFFFFFFFFull), VT_I8, DISP_E_OVERFLOW},
        {Variant::FromUI8(0xFFFFFFFFFFFFFFFFull), VT_UI8, S_OK},
        {Variant::FromR8(18446744073709551616.0), VT_UI8, DISP_E_OVERFLOW},
        {Variant::FromR8(9223372036854775808.0), VT_I8, DISP_E_OVERFLOW},
        {Variant::FromR8(-9223372036854775808.0), VT_I8, S_OK},
        {Variant::FromText(Bstr(L"18446744073709551615")), VT_UI8, S_OK},
        {Variant::FromText(Bstr(L"-9223372036854775808")), VT_I8, S_OK},
        {Variant::FromText(Bstr(L"9223372036854775808")), VT_I8, DISP_E_OVERFLOW},
        {Variant::FromI8(-1), VT_UINT, DISP_E_OVERFLOW},
        {Variant::FromI8(2147483647), VT_INT, S_OK},
    };
    for (const auto& c : cases) {
        Variant out;
        EXPECT_EQ(ChangeType(c.source, c.type, out), c.hr) << "to type " << c.type;
        if (c.hr == S_OK) {
            // The result carries the type asked for, so VT_INT must come back as VT_INT and not as
            // VT_I4, although both are 32 bits wide.
            EXPECT_EQ(out.vt(), c.type);
        }
    }
}

// Integer text must not pass through a double on its way to a 64-bit type. 9007199254740993 is
// 2^53 + 1, which a double would turn into 9007199254740992, and 18446744073709551615 would round
// up to 2^64 and overflow.
TEST(ChangeType, LargeIntegerTextsAreReadExactly)
{
    Variant out;
    ASSERT_EQ(ChangeType(Variant::FromText(Bstr(L"9007199254740993")), VT_I8, out), S_OK);
    EXPECT_EQ(out.i8(), 9007199254740993);
    ASSERT_EQ(ChangeType(Variant::FromText(Bstr(L"18446744073709551615")), VT_UI8, out), S_OK);
    EXPECT_EQ(out.ui8(), 0xFFFFFFFFFFFFFFFFull);
}

// Reals are refused when the target cannot hold their size: 1e39 is past the largest float, about
// 3.4e38, and 1e400 is past the largest double. A date is a count of days held in a double, so
// 45000.5 crosses unchanged, but 3e6 lies beyond the range of dates. Text does not become a date
// even when it reads as a number.
TEST(ChangeType, ToReals)
{
    Variant out;
    ASSERT_EQ(ChangeType(Variant::FromBool(true), VT_R8, out), S_OK);
    EXPECT_EQ(out.r8(), -1.0);
    ASSERT_EQ(ChangeType(Variant::FromI4(3), VT_R4, out), S_OK);
    EXPECT_EQ(out.r4(), 3.0f);
    EXPECT_EQ(ChangeType(Variant::FromR8(1e39), VT_R4, out), DISP_E_OVERFLOW);
    EXPECT_EQ(ChangeType(Variant::FromText(Bstr(L"1e400")), VT_R8, out), DISP_E_OVERFLOW);
    ASSERT_EQ(ChangeType(Variant::FromR8(45000.5), VT_DATE, out), S_OK);
    EXPECT_EQ(out.date(), 45000.5);
    EXPECT_EQ(ChangeType(Variant::FromR8(3e6), VT_DATE, out), DISP_E_OVERFLOW);
    EXPECT_EQ(ChangeType(Variant::FromText(Bstr(L"45000")), VT_DATE, out), DISP_E_TYPEMISMATCH);
    ASSERT_EQ(ChangeType(Variant::FromDate(2.25), VT_R8, out), S_OK);
    EXPECT_EQ(out.r8(), 2.25);
}

// German writes the decimal separator as a comma, so conversions that followed the locale would
// accept "2,5" and print 0.25 as "0,25". Both directions have to keep the point.
TEST(ChangeType, TextIsReadWithAPointInEveryLocale)
{
    VX_REQUIRE_LOCALE(locale, "de_DE.UTF-8");
    Variant out;
    ASSERT_EQ(ChangeType(Variant::FromText(Bstr(L"2.5")), VT_R8, out), S_OK);
    EXPECT_EQ(out.r8(), 2.5);
    EXPECT_EQ(ChangeType(Variant::FromText(Bstr(L"2,5")), VT_R8, out), DISP_E_TYPEMISMATCH);
    ASSERT_EQ(ChangeType(Variant::FromR8(0.25), VT_BSTR, out), S_OK);
    EXPECT_EQ(out.text(), Bstr(L"0.25"));
}

// Truth is decided on the unrounded value: 0.1 is true, although the same value as VT_I4 would
// round to 0. Text may be the word true or false in any case, with blanks around it, or a number
// compared with zero, so "-0.0" is false.
TEST(ChangeType, ToBool)
{
    const struct {
        Variant source;
        HRESULT hr;
        VARIANT_BOOL value;
    } cases[] = {
        {Variant::FromI4(2), S_OK, VARIANT_TRUE},
        {Variant::FromI4(0), S_OK, VARIANT_FALSE},
        {Variant::FromR8(0.1), S_OK, VARIANT_TRUE},
        {Variant::FromR8(0.0), S_OK, VARIANT_FALSE},
        {Variant::FromUI8(1), S_OK, VARIANT_TRUE},
        {Variant(), S_OK, VARIANT_FALSE},
        {Variant::FromText(Bstr(L"True")), S_OK, VARIANT_TRUE},
        {Variant::FromText(Bstr(L" FALSE ")), S_OK, VARIANT_FALSE},
        {Variant::FromText(Bstr(L"1")), S_OK, VARIANT_TRUE},
        {Variant::FromText(Bstr(L"-0.0")), S_OK, VARIANT_FALSE},
        {Variant::FromText(Bstr(L"yes")), DISP_E_TYPEMISMATCH, VARIANT_FALSE},
        {Variant::Null(), DISP_E_TYPEMISMATCH, VARIANT_FALSE},
    };
    for (const auto& c : cases) {
        Variant out;
        ASSERT_EQ(ChangeType(c.source, VT_BOOL, out), c.hr);
        if (c.hr == S_OK) {
            EXPECT_EQ(out.boolVal(), c.value);
        }
    }
}

// A bool becomes "-1", its numeric value, and not a word. Reals are written with the digits their
// own width needs: 0.1f gives "0.1", where widening it to double first would bring out the float's
// rounding error.
TEST(ChangeType, ToText)
{
    const struct {
        Variant source;
        HRESULT hr;
        const wchar_t* text;
    } cases[] = {
        {Variant::FromI4(-42), S_OK, L"-42"},
        {Variant::FromUI8(0xFFFFFFFFFFFFFFFFull), S_OK, L"18446744073709551615"},
        {Variant::FromBool(true), S_OK, L"-1"},
        {Variant::FromR8(0.1), S_OK, L"0.1"},
        {Variant::FromR8(1e20), S_OK, L"1e+20"},
        {Variant::FromR4(0.1f), S_OK, L"0.1"},
        {Variant(), S_OK, L""},
        {Variant::FromDate(1.0), DISP_E_TYPEMISMATCH, nullptr},
        {Variant::Null(), DISP_E_TYPEMISMATCH, nullptr},
        {Variant::Missing(), DISP_E_TYPEMISMATCH, nullptr},
        {Variant::FromUnknown(nullptr), DISP_E_TYPEMISMATCH, nullptr},
    };
    for (const auto& c : cases) {
        Variant out;
        ASSERT_EQ(ChangeType(c.source, VT_BSTR, out), c.hr);
        if (c.hr == S_OK) {
            // An empty Variant must give a string of length zero, not a null one, so this is
            // checked apart from the content.
            EXPECT_FALSE(out.text().IsNull());
            EXPECT_EQ(out.text(), Bstr(c.text));
        }
    }
}

// When source and target types agree the value is copied without being interpreted. That is why a
// null text, a missing argument and VT_NULL succeed here, although they are refused when a number
// is asked for. A missing argument is a VT_ERROR holding DISP_E_PARAMNOTFOUND.
TEST(ChangeType, SameTypeCopiesAndANullTextStaysNull)
{
    Variant out;
    ASSERT_EQ(ChangeType(Variant::FromText(Bstr()), VT_BSTR, out), S_OK);
    EXPECT_TRUE(out.text().IsNull());
    ASSERT_EQ(ChangeType(Variant::Missing(), VT_ERROR, out), S_OK);
    EXPECT_EQ(out.error(), DISP_E_PARAMNOTFOUND);
    ASSERT_EQ(ChangeType(Variant::Null(), VT_NULL, out), S_OK);
    EXPECT_EQ(out.vt(), VT_NULL);
}

// Going from VT_UNKNOWN to VT_DISPATCH asks the object itself, so the answer depends on the object
// and a refusal is its E_NOINTERFACE. A null object pointer changes type and stays null, and an
// empty Variant becomes a null object.
TEST(ChangeType, ObjectsChangeThroughQueryInterface)
{
    const auto dispatchable = MakeRef<vxtest::FakeComObject>(true);
    const auto plain = MakeRef<vxtest::FakeComObject>(false);
    Variant out;
    ASSERT_EQ(ChangeType(Variant::FromUnknown(ComPtr<IUnknownBase>(dispatchable.Get())), VT_DISPATCH, out), S_OK);
    EXPECT_EQ(out.vt(), VT_DISPATCH);
    EXPECT_EQ(out.object().Get(), dispatchable.Get());
    // One reference belongs to the local pointer and one to out. The temporary source has already
    // given up its own, so a third would be a leak.
    EXPECT_EQ(dispatchable->References(), 2u);

    Variant unchanged = Variant::FromI4(1);
    EXPECT_EQ(ChangeType(Variant::FromUnknown(ComPtr<IUnknownBase>(plain.Get())), VT_DISPATCH, unchanged), E_NOINTERFACE);
    EXPECT_EQ(unchanged.i4(), 1);
    // A refused conversion must not keep a reference either.
    EXPECT_EQ(plain->References(), 1u);

    ASSERT_EQ(ChangeType(Variant::FromDispatch(nullptr), VT_UNKNOWN, out), S_OK);
    EXPECT_EQ(out.vt(), VT_UNKNOWN);
    EXPECT_FALSE(out.object());
    ASSERT_EQ(ChangeType(Variant(), VT_DISPATCH, out), S_OK);
    EXPECT_FALSE(out.object());
    EXPECT_EQ(ChangeType(Variant::FromI4(1), VT_DISPATCH, out), DISP_E_TYPEMISMATCH);
}

// References are followed through more than one level: outer leads to inner, inner to the double
// 2.5, which then rounds to 2. A null reference gives E_POINTER and leaves the earlier 7 in place.
TEST(ChangeType, ReferencesAreFollowed)
{
    double real = 2.5;
    Variant inner = Variant::RefR8(&real);
    const Variant outer = Variant::RefVariant(&inner);
    Variant out;
    ASSERT_EQ(ChangeType(outer, VT_I4, out), S_OK);
    EXPECT_EQ(out.i4(), 2);

    VARIANT_BOOL flag = VARIANT_TRUE;
    ASSERT_EQ(ChangeType(Variant::RefBool(&flag), VT_I4, out), S_OK);
    EXPECT_EQ(out.i4(), -1);

    out = Variant::FromI4(7);
    EXPECT_EQ(ChangeType(Variant::RefR8(nullptr), VT_I4, out), E_POINTER);
    EXPECT_EQ(out.i4(), 7);
}

// Source and result are the same object here, so the text must be fully read before the result
// overwrites it.
TEST(ChangeType, TheResultMayReplaceTheSource)
{
    Variant v = Variant::FromText(Bstr(L"12"));
    ASSERT_EQ(ChangeType(v, VT_I4, v), S_OK);
    EXPECT_EQ(v.i4(), 12);
}

// Two kinds of refusal are kept apart. By-reference types, VT_VARIANT and VT_CY are bad target
// types, while VT_EMPTY and an array type are a mismatch for this integer source.
TEST(ChangeType, TargetsThatAreNoValueType)
{
    Variant out;
    EXPECT_EQ(ChangeType(Variant::FromI4(1), VT_BYREF | VT_I4, out), DISP_E_BADVARTYPE);
    EXPECT_EQ(ChangeType(Variant::FromI4(1), VT_VARIANT, out), DISP_E_BADVARTYPE);
    EXPECT_EQ(ChangeType(Variant::FromI4(1), VT_CY, out), DISP_E_BADVARTYPE);
    EXPECT_EQ(ChangeType(Variant::FromI4(1), VT_EMPTY, out), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(ChangeType(Variant::FromI4(1), VT_ARRAY | VT_VARIANT, out), DISP_E_TYPEMISMATCH);
}

// Even a one-element array does not stand for its element, so VT_I4 is refused.
TEST(ChangeType, ArraysChangeOnlyToTheirOwnType)
{
    SafeArrayPtr array;
    ASSERT_EQ(SafeArray::Create(VT_VARIANT, {{1, 1}}, array), S_OK);
    const Variant v = Variant::FromArray(std::move(array));
    Variant out;
    EXPECT_EQ(ChangeType(v, VT_I4, out), DISP_E_TYPEMISMATCH);
    ASSERT_EQ(ChangeType(v, VT_ARRAY | VT_VARIANT, out), S_OK);
    // The copy has an array of its own, so the two Variants do not share one.
    EXPECT_NE(out.array(), v.array());
}

} // namespace
} // namespace vx::com
