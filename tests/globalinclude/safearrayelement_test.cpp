/*
 * Tests reading and writing single safe array elements through variants. Reading wraps a typed
 * element in a variant of that type and passes variant elements on unchanged; writing converts the
 * value to the element type first. Element types that are not supported are refused, and a failed
 * read leaves the error code in the output.
 */
#include "globalinclude/safearrayelement.h"

#include <gtest/gtest.h>

using namespace vx::com;

namespace {

SafeArrayPtr MakeVector(VARTYPE type)
{
    SafeArrayPtr array;
    // Two elements counted from 1, so index 3 is out of range. EXPECT is used because a fatal
    // ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(SafeArray::Create(type, {{2, 1}}, array), S_OK);
    return array;
}

TEST(SafeArrayGetElementAsVariant, VariantElementsComeUnchanged)
{
    const SafeArrayPtr array = MakeVector(VT_VARIANT);
    ASSERT_EQ(array->PutElement({1}, Variant::FromText(Bstr(L"a"))), S_OK);
    Variant out;
    ASSERT_EQ(SafeArrayGetElementAsVariant(*array, {1}, out), S_OK);
    EXPECT_EQ(out.text(), Bstr(L"a"));
    ASSERT_EQ(SafeArrayGetElementAsVariant(*array, {2}, out), S_OK);
    // Element 2 was never written and reads as empty.
    EXPECT_EQ(out.vt(), VT_EMPTY);
}

TEST(SafeArrayGetElementAsVariant, TypedElementsComeAsTheirType)
{
    for (const VARTYPE type : {VT_I2, VT_I4, VT_R4, VT_R8, VT_BSTR, VT_DISPATCH, VT_BOOL, VT_UNKNOWN}) {
        Variant out;
        // The temporary array lives until the end of this statement, long enough for the call.
        ASSERT_EQ(SafeArrayGetElementAsVariant(*MakeVector(type), {1}, out), S_OK) << type;
        EXPECT_EQ(out.vt(), type);
    }
}

TEST(SafeArrayGetElementAsVariant, FailuresLeaveAnErrorValue)
{
    Variant out = Variant::FromI4(1);
    EXPECT_EQ(SafeArrayGetElementAsVariant(*MakeVector(VT_I8), {1}, out), E_INVALIDARG);
    EXPECT_EQ(out.error(), E_INVALIDARG);
    EXPECT_EQ(SafeArrayGetElementAsVariant(*MakeVector(VT_UI4), {1}, out), E_INVALIDARG);
    EXPECT_EQ(SafeArrayGetElementAsVariant(*MakeVector(VT_VARIANT), {3}, out), DISP_E_BADINDEX);
    EXPECT_EQ(out.error(), DISP_E_BADINDEX);
}

TEST(SafeArrayPutElementFromVariant, ChangesToTheElementType)
{
    const SafeArrayPtr reals = MakeVector(VT_R8);
    ASSERT_EQ(SafeArrayPutElementFromVariant(*reals, {1}, Variant::FromText(Bstr(L"2.5"))), S_OK);
    Variant out;
    ASSERT_EQ(reals->GetElement({1}, out), S_OK);
    EXPECT_EQ(out.r8(), 2.5);
    EXPECT_EQ(SafeArrayPutElementFromVariant(*reals, {1}, Variant::FromText(Bstr(L"x"))), DISP_E_TYPEMISMATCH);
    ASSERT_EQ(reals->GetElement({1}, out), S_OK);
    // The failed conversion must not touch the 2.5 stored before.
    EXPECT_EQ(out.r8(), 2.5);
    EXPECT_EQ(SafeArrayPutElementFromVariant(*MakeVector(VT_UI4), {1}, Variant::FromI4(1)), E_INVALIDARG);
}

} // namespace
