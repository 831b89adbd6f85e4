/*
 * Checks the functions that sort variants into categories and turn them into plain values. Most
 * tests are tables of named cases, with by-reference and chained variants next to direct ones. The
 * conversions take a flag that allows or forbids a change of type, except those for texts and
 * objects, which have none. Several tests start the output at a known value to see whether a
 * failed call leaves it alone.
 */
#include "globalinclude/variantutil.h"
#include "support/fakecomobject.h"
#include "support/scoped_locale.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vx::com;

namespace {

// Targets for the by-reference cases. The variants hold pointers into this object, so it has to
// outlive the table.
struct Holder {
    std::int16_t i2 = 2;
    std::uint32_t ui4 = 4;
    std::int64_t i8 = 8;
    double r8 = 1.5;
    VARIANT_BOOL flag = VARIANT_TRUE;
    Bstr text{L"t"};
    HRESULT code = DISP_E_PARAMNOTFOUND;
    ComPtr<IUnknownBase> none;
};

TEST(VariantCategory, ByTheTable)
{
    Holder h;
    SafeArrayPtr array;
    ASSERT_EQ(SafeArray::Create(VT_VARIANT, {{1, 1}}, array), S_OK);
    Variant plainText = Variant::FromText(Bstr(L"x"));
    Variant toText = Variant::RefVariant(&plainText);
    // A reference to this variant leads to a null pointer one step further on. The table expects
    // such a broken chain to count as VT_NULL.
    Variant nullVariantRef = Variant::RefVariant(nullptr);

    // Integers of up to 32 bits share VT_I4, signed or not, while 64-bit integers and arrays fall
    // under VT_ERROR. A reference has the category of what it finally points to, and both kinds of
    // object pointer, even null ones, count as VT_UNKNOWN.
    const struct {
        const char* name;
        Variant value;
        VARTYPE category;
    } cases[] = {
        {"empty", Variant(), VT_NULL},
        {"null", Variant::Null(), VT_NULL},
        {"i1", Variant::FromI1(1), VT_I4},
        {"i2", Variant::FromI2(1), VT_I4},
        {"i4", Variant::FromI4(1), VT_I4},
        {"ui1", Variant::FromUI1(1), VT_I4},
        {"ui2", Variant::FromUI2(1), VT_I4},
        {"ui4", Variant::FromUI4(1), VT_I4},
        {"int", Variant::FromInt(1), VT_I4},
        {"uint", Variant::FromUInt(1), VT_I4},
        {"r4", Variant::FromR4(1), VT_R8},
        {"r8", Variant::FromR8(1), VT_R8},
        {"date", Variant::FromDate(1), VT_DATE},
        {"bstr", Variant::FromText(Bstr()), VT_BSTR},
        {"bool", Variant::FromBool(false), VT_BOOL},
        {"dispatch", Variant::FromDispatch(nullptr), VT_UNKNOWN},
        {"unknown", Variant::FromUnknown(nullptr), VT_UNKNOWN},
        {"i8", Variant::FromI8(1), VT_ERROR},
        {"ui8", Variant::FromUI8(1), VT_ERROR},
        {"error", Variant::Missing(), VT_ERROR},
        {"array", Variant::FromArray(std::move(array)), VT_ERROR},
        {"by-reference i2", Variant::RefI2(&h.i2), VT_I4},
        {"by-reference ui4", Variant::RefUI4(&h.ui4), VT_I4},
        {"by-reference i8", Variant::RefI8(&h.i8), VT_ERROR},
        {"by-reference r8", Variant::RefR8(&h.r8), VT_R8},
        {"by-reference bool", Variant::RefBool(&h.flag), VT_BOOL},
        {"by-reference bstr", Variant::RefText(&h.text), VT_BSTR},
        {"by-reference error", Variant::RefError(&h.code), VT_ERROR},
        {"chain to a text", Variant::RefVariant(&toText), VT_BSTR},
        {"broken chain", Variant::RefVariant(&nullVariantRef), VT_NULL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VariantCategory(c.value), c.category) << c.name;
    }
}

TEST(IsVariantGiven, OmittedAndEmptyValues)
{
    const auto object = MakeRef<vxtest::FakeComObject>();
    ComPtr<IUnknownBase> held(object.Get());
    ComPtr<IUnknownBase> none;
    Variant empty;
    // The question is whether a value is present, not what it is worth: zero, false and even a
    // null text count as given. An object variant without an object does not, whether it is direct
    // or by reference.
    const struct {
        const char* name;
        Variant value;
        bool given;
    } cases[] = {
        {"missing argument", Variant::Missing(), false},
        {"empty", Variant(), false},
        {"null", Variant::Null(), false},
        {"dispatch without object", Variant::FromDispatch(nullptr), false},
        {"unknown without object", Variant::FromUnknown(nullptr), false},
        {"dispatch by reference without object", Variant::RefDispatch(&none), false},
        {"null reference to a dispatch", Variant::RefDispatch(nullptr), false},
        {"reference to empty", Variant::RefVariant(&empty), false},
        {"dispatch", Variant::FromDispatch(held), true},
        {"dispatch by reference", Variant::RefDispatch(&held), true},
        {"empty text", Variant::FromText(Bstr(L"")), true},
        {"null text", Variant::FromText(Bstr()), true},
        {"zero", Variant::FromI4(0), true},
        {"false", Variant::FromBool(false), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsVariantGiven(c.value), c.given) << c.name;
    }
}

TEST(VariantToBool, TextsWithConversion)
{
    const struct {
        const wchar_t* text;
        HRESULT hr;
        bool value;
    } cases[] = {
        {L"Yes", S_OK, true},   {L"ON", S_OK, true},    {L"1", S_OK, true},    {L"TRUE", S_OK, true},
        {L"no", S_OK, false},   {L"Off", S_OK, false},  {L"0", S_OK, false},   {L"fAlSe", S_OK, false},
        {L"10", E_FAIL, false}, {L"t", E_FAIL, false},  {L"f", E_FAIL, false}, {L"", E_FAIL, false},
        {L" yes", E_FAIL, false}, {L"yess", E_FAIL, false}, {L"-1", E_FAIL, false},
        {nullptr, E_FAIL, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : L"(null)");
        // Running from both start values tells an output left alone by a failure from one that was
        // set to false.
        for (const bool initial : {false, true}) {
            bool out = initial;
            EXPECT_EQ(VariantToBool(Variant::FromText(Bstr(c.text)), out, true), c.hr);
            EXPECT_EQ(out, c.hr == S_OK ? c.value : initial);
        }
    }
}

TEST(VariantToBool, OtherTypes)
{
    // Not VARIANT_TRUE, which is -1, but any value other than zero has to read as true.
    VARIANT_BOOL two = 2;
    VARIANT_BOOL zero = 0;
    Bstr yes(L"yes");
    bool out = false;
    EXPECT_EQ(VariantToBool(Variant::FromI4(2), out, true), S_OK);
    EXPECT_TRUE(out);
    EXPECT_EQ(VariantToBool(Variant::FromR8(0.0), out, true), S_OK);
    EXPECT_FALSE(out);
    EXPECT_EQ(VariantToBool(Variant::RefBool(&two), out, false), S_OK);
    EXPECT_TRUE(out);
    EXPECT_EQ(VariantToBool(Variant::RefBool(&zero), out, false), S_OK);
    EXPECT_FALSE(out);
    out = true;
    // A null reference to a flag succeeds and reads as false. The output starts at true to show
    // that it is written.
    EXPECT_EQ(VariantToBool(Variant::RefBool(nullptr), out, false), S_OK);
    EXPECT_FALSE(out);
    EXPECT_EQ(VariantToBool(Variant::RefText(&yes), out, true), S_OK);
    EXPECT_TRUE(out);

    // Without conversion even an accepted word is a type mismatch, not the E_FAIL that an unknown
    // word gives with conversion.
    EXPECT_EQ(VariantToBool(Variant::FromText(Bstr(L"yes")), out, false), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(VariantToBool(Variant::FromI4(1), out, false), DISP_E_TYPEMISMATCH);
    out = true;
    // Null and missing values fail although conversion is allowed, and the output keeps its true.
    EXPECT_EQ(VariantToBool(Variant::Null(), out, true), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(VariantToBool(Variant::Missing(), out, true), DISP_E_TYPEMISMATCH);
    EXPECT_TRUE(out);
}

TEST(VariantToLong, ByTheRuntimesCoercion)
{
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. True becomes
    // -1, the value of VARIANT_TRUE. Integers of other sizes need no permission to convert, but
    // their range is still checked: 4294967295 is above 2147483647 and overflows.
    const struct {
        const char* name;
        Variant value;
        bool allow;
        HRESULT hr;
        std::int32_t result;
    } cases[] = {
        {"real without conversion", Variant::FromR8(2.0), false, DISP_E_TYPEMISMATCH, 0},
        {"text without conversion", Variant::FromText(Bstr(L"2")), false, DISP_E_TYPEMISMATCH, 0},
        {"bool without conversion", Variant::FromBool(true), false, DISP_E_TYPEMISMATCH, 0},
        {"i2 without conversion", Variant::FromI2(-3), false, S_OK, -3},
        {"ui4 max without conversion", Variant::FromUI4(0xFFFFFFFFu), false, DISP_E_OVERFLOW, 0},
        {"2.5", Variant::FromR8(2.5), true, S_OK, 2},
        {"3.5", Variant::FromR8(3.5), true, S_OK, 4},
        {"-2.5", Variant::FromR8(-2.5), true, S_OK, -2},
        {"1e10", Variant::FromR8(1e10), true, DISP_E_OVERFLOW, 0},
        {"true", Variant::FromBool(true), true, S_OK, -1},
        {"text 10", Variant::FromText(Bstr(L"10")), true, S_OK, 10},
        {"text abc", Variant::FromText(Bstr(L"abc")), true, DISP_E_TYPEMISMATCH, 0},
        {"empty", Variant(), true, S_OK, 0},
        {"missing", Variant::Missing(), true, DISP_E_TYPEMISMATCH, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects 77, so finding it afterwards proves that a failed call did not write.
        std::int32_t out = 77;
        EXPECT_EQ(VariantToLong(c.value, out, c.allow), c.hr);
        EXPECT_EQ(out, c.hr == S_OK ? c.result : 77);
    }
}

TEST(VariantToLong, FollowsReferenceChains)
{
    double real = 3.5;
    Variant inner = Variant::RefR8(&real);
    Variant middle = Variant::RefVariant(&inner);
    std::int32_t out = 0;
    // Two variant references and one reference to a real lead to 3.5, which rounds to 4.
    EXPECT_EQ(VariantToLong(Variant::RefVariant(&middle), out, true), S_OK);
    EXPECT_EQ(out, 4);
    // The type at the end of the chain decides, so a real reached by reference still needs the
    // conversion flag.
    EXPECT_EQ(VariantToLong(Variant::RefVariant(&middle), out, false), DISP_E_TYPEMISMATCH);
}

TEST(VariantToDouble, RealsAndDates)
{
    double value = 0.0;
    // 0.5 is exact in both float and double, so the comparison needs no tolerance.
    EXPECT_EQ(VariantToDouble(Variant::FromR4(0.5f), value, false), S_OK);
    EXPECT_EQ(value, 0.5);
    // A date is stored as a real number of days and comes through unchanged without the conversion
    // flag.
    EXPECT_EQ(VariantToDouble(Variant::FromDate(45000.25), value, false), S_OK);
    EXPECT_EQ(value, 45000.25);
    double target = 7.25;
    EXPECT_EQ(VariantToDouble(Variant::RefR8(&target), value, false), S_OK);
    EXPECT_EQ(value, 7.25);
    // A null reference is no error here and sets the output to 0.0.
    EXPECT_EQ(VariantToDouble(Variant::RefR8(nullptr), value, false), S_OK);
    EXPECT_EQ(value, 0.0);
}

TEST(VariantToDouble, OtherTypes)
{
    double value = 9.0;
    // Integers pass VariantToLong without the flag, but here they need it.
    EXPECT_EQ(VariantToDouble(Variant::FromI4(3), value, false), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(VariantToDouble(Variant::FromText(Bstr(L"2.5")), value, false), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(value, 9.0);
    EXPECT_EQ(VariantToDouble(Variant::FromI4(3), value, true), S_OK);
    EXPECT_EQ(value, 3.0);
    EXPECT_EQ(VariantToDouble(Variant::FromBool(true), value, true), S_OK);
    EXPECT_EQ(value, -1.0);
    value = 9.0;
    EXPECT_EQ(VariantToDouble(Variant::Null(), value, true), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(value, 9.0);
}

TEST(VariantToDouble, TextsWithConversion)
{
    // Reading stops at the first character that does not belong to the number, so 12abc gives 12
    // and 2,5 gives 2. An empty or null text succeeds without writing, so a caller that relies on
    // S_OK alone keeps whatever the variable held before, 9 in this test.
    const struct {
        const wchar_t* text;
        HRESULT hr;
        double result;  // the value after the call, which starts at 9
    } cases[] = {
        {L"2.5", S_OK, 2.5},
        {L"  -1e3", S_OK, -1000.0},
        {L"12abc", S_OK, 12.0},
        {L"", S_OK, 9.0},
        {nullptr, S_OK, 9.0},
        {L"abc", DISP_E_TYPEMISMATCH, 9.0},
        {L"2,5", S_OK, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : L"(null)");
        double value = 9.0;
        EXPECT_EQ(VariantToDouble(Variant::FromText(Bstr(c.text)), value, true), c.hr);
        EXPECT_EQ(value, c.result);
    }
}

TEST(VariantToDouble, TextUsesAPointInACommaLocale)
{
    VX_REQUIRE_LOCALE(locale, "de_DE.UTF-8");
    // A parser bound to the locale would stop at the point and give 2, since the decimal sign
    // there is a comma.
    double value = 0.0;
    EXPECT_EQ(VariantToDouble(Variant::FromText(Bstr(L"2.5")), value, true), S_OK);
    EXPECT_EQ(value, 2.5);
}

TEST(VariantToBSTR, TextsOnly)
{
    Bstr target(L"by reference");
    Bstr nullTarget;
    Variant text = Variant::FromText(Bstr(L"chained"));
    // There is no conversion to text: an integer or an empty variant is a type mismatch and leaves
    // the output as it was. A null text is a text all the same and succeeds.
    const struct {
        const char* name;
        Variant value;
        HRESULT hr;
        Bstr result;
    } cases[] = {
        {"text", Variant::FromText(Bstr(L"abc")), S_OK, Bstr(L"abc")},
        {"empty text", Variant::FromText(Bstr(L"")), S_OK, Bstr(L"")},
        {"null text", Variant::FromText(Bstr()), S_OK, Bstr()},
        {"by reference", Variant::RefText(&target), S_OK, Bstr(L"by reference")},
        {"null text by reference", Variant::RefText(&nullTarget), S_OK, Bstr()},
        {"chain", Variant::RefVariant(&text), S_OK, Bstr(L"chained")},
        {"empty", Variant(), DISP_E_TYPEMISMATCH, Bstr(L"unchanged")},
        {"integer", Variant::FromI4(1), DISP_E_TYPEMISMATCH, Bstr(L"unchanged")},
        {"missing", Variant::Missing(), DISP_E_TYPEMISMATCH, Bstr(L"unchanged")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bstr out(L"unchanged");
        EXPECT_EQ(VariantToBSTR(c.value, out), c.hr);
        EXPECT_EQ(out, c.result);
    }
}

TEST(VariantToDispatch, ObjectsAndNoValues)
{
    const auto object = MakeRef<vxtest::FakeComObject>(true);
    ComPtr<IUnknownBase> held(object.Get());
    ComPtr<IUnknownBase> out;

    ASSERT_EQ(VariantToDispatch(Variant::FromUnknown(held), out), S_OK);
    EXPECT_EQ(out.Get(), object.Get());
    // The three references are object, held and out. The temporary variant has already released
    // its own at the end of the call's statement.
    EXPECT_EQ(object->References(), 3u);
    ASSERT_EQ(VariantToDispatch(Variant::RefDispatch(&held), out), S_OK);
    EXPECT_EQ(out.Get(), object.Get());

    for (const Variant& none : {Variant(), Variant::Null(), Variant::Missing(), Variant::FromDispatch(nullptr)}) {
        // Filled again in each round, so that the check below shows the call clearing it.
        out = held;
        EXPECT_EQ(VariantToDispatch(none, out), S_OK);
        EXPECT_FALSE(out);
    }
    out = held;
    EXPECT_EQ(VariantToDispatch(Variant::FromText(Bstr(L"x")), out), DISP_E_TYPEMISMATCH);
    // A failed call clears the output too, unlike the number and text conversions above, which
    // keep the old value.
    EXPECT_FALSE(out);
    // Back to object and held: each reference that passed through out has been released.
    EXPECT_EQ(object->References(), 2u);
}

TEST(VariantToDispatch, AnObjectWithoutTheFace)
{
    // Created with false, the object does not offer the interface asked for, and the call reports
    // E_NOINTERFACE rather than a type mismatch.
    const auto object = MakeRef<vxtest::FakeComObject>(false);
    ComPtr<IUnknownBase> out;
    EXPECT_EQ(VariantToDispatch(Variant::FromUnknown(ComPtr<IUnknownBase>(object.Get())), out), E_NOINTERFACE);
    EXPECT_FALSE(out);
    // The temporary pointer and variant are gone by now, so just the test's own reference is left.
    EXPECT_EQ(object->References(), 1u);
}

} // namespace
