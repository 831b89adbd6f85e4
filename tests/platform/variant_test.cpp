/*
 * Checks how Variant tags, copies, clears and reads its values. A factory sets value and type
 * together, and an accessor for another type throws instead of converting. Copying depends on the
 * content: an object gains a reference, an array is duplicated, and a by-reference variant keeps
 * pointing at the same variable. ReadValue follows references to the value behind them, so the
 * variables they point at must outlive the read.
 */
#include "platform/safearray.h"
#include "platform/variant.h"
#include "support/fakecomobject.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vx::com {
namespace {

TEST(Variant, StartsEmptyAndFactoriesSetTheirTypes)
{
    EXPECT_EQ(Variant().vt(), VT_EMPTY);
    EXPECT_EQ(Variant::Null().vt(), VT_NULL);
    EXPECT_EQ(Variant::FromI1(-5).i1(), -5);
    // With all 64 bits set, a detour through a signed or floating type would not give the same
    // number back.
    EXPECT_EQ(Variant::FromUI8(0xFFFFFFFFFFFFFFFFull).ui8(), 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(Variant::FromInt(7).vt(), VT_INT);
    EXPECT_EQ(Variant::FromUInt(7).vt(), VT_UINT);
    EXPECT_EQ(Variant::FromR4(1.5f).r4(), 1.5f);
    EXPECT_EQ(Variant::FromDate(45000.25).date(), 45000.25);
}

TEST(Variant, TrueIsAllBitsSet)
{
    // VARIANT_TRUE is -1, so storing the C++ true as 1 would fail here.
    EXPECT_EQ(Variant::FromBool(true).boolVal(), -1);
    EXPECT_EQ(Variant::FromBool(false).boolVal(), 0);
}

TEST(Variant, MissingArgumentIsParamNotFound)
{
    const Variant missing = Variant::Missing();
    // An omitted optional argument travels as an error value, which keeps it apart from an
    // argument passed as VT_EMPTY.
    EXPECT_EQ(missing.vt(), VT_ERROR);
    EXPECT_EQ(missing.error(), DISP_E_PARAMNOTFOUND);
}

TEST(Variant, NullTextStaysApartFromEmptyTextThroughCopies)
{
    const Variant null = Variant::FromText(Bstr());
    const Variant empty = Variant::FromText(Bstr(L""));
    const Variant nullCopy = null;
    const Variant emptyCopy = empty;
    EXPECT_TRUE(nullCopy.text().IsNull());
    EXPECT_FALSE(emptyCopy.text().IsNull());
    EXPECT_TRUE(emptyCopy.text().IsEmpty());
}

TEST(Variant, ReadingAnotherTypeThrows)
{
    // The value 1 would fit in 16 bits, and a date is a double just like an R8, yet both reads
    // throw: the tag decides, not the value or its storage.
    EXPECT_THROW((void)Variant::FromI4(1).i2(), std::logic_error);
    EXPECT_THROW((void)Variant::FromR8(1.0).date(), std::logic_error);
    EXPECT_THROW((void)Variant().text(), std::logic_error);
    EXPECT_THROW((void)Variant::FromI4(1).array(), std::logic_error);
}

TEST(Variant, CopiesShareTheObjectAndClearingDropsTheReference)
{
    const auto object = MakeRef<vxtest::FakeComObject>();
    Variant v = Variant::FromDispatch(ComPtr<IUnknownBase>(object.Get()));
    // One reference is held by object and one by the variant; the temporary ComPtr is gone by now.
    EXPECT_EQ(object->References(), 2u);
    {
        const Variant copy = v;
        EXPECT_EQ(copy.object().Get(), object.Get());
        EXPECT_EQ(object->References(), 3u);
    }
    EXPECT_EQ(v.Clear(), S_OK);
    EXPECT_EQ(v.vt(), VT_EMPTY);
    // The inner copy gave its reference back at the end of its block and Clear gave back that of
    // v, which leaves only the test's own.
    EXPECT_EQ(object->References(), 1u);
}

TEST(Variant, MovingLeavesTheSourceEmpty)
{
    Variant source = Variant::FromText(Bstr(L"x"));
    const Variant target = std::move(source);
    EXPECT_EQ(target.text(), Bstr(L"x"));
    EXPECT_EQ(source.vt(), VT_EMPTY);  // NOLINT(bugprone-use-after-move): the state is the point
}

TEST(Variant, CopyingAnArrayCopiesItsElements)
{
    SafeArrayPtr array;
    // The bounds are the element count and then the lower bound, so {2, 1} has the indexes 1 and
    // 2.
    ASSERT_EQ(SafeArray::Create(VT_VARIANT, {{2, 1}}, array), S_OK);
    ASSERT_EQ(array->PutElement({1}, Variant::FromI4(10)), S_OK);
    const Variant original = Variant::FromArray(std::move(array));
    EXPECT_EQ(original.vt(), VT_ARRAY | VT_VARIANT);

    Variant copy = original;
    ASSERT_NE(copy.array(), original.array());
    // Writing 20 through the copy must leave the original's 10 in place; a shared array, or one
    // with shared elements, would read 20 below.
    ASSERT_EQ(copy.array()->PutElement({1}, Variant::FromI4(20)), S_OK);
    Variant element;
    ASSERT_EQ(original.array()->GetElement({1}, element), S_OK);
    EXPECT_EQ(element.i4(), 10);
}

TEST(Variant, ArrayTypeFollowsTheElementType)
{
    SafeArrayPtr array;
    ASSERT_EQ(SafeArray::Create(VT_BSTR, {{1, 0}}, array), S_OK);
    EXPECT_EQ(Variant::FromArray(std::move(array)).vt(), VT_ARRAY | VT_BSTR);
    // A null array has no element type to take the tag from, so it is given VT_VARIANT.
    const Variant absent = Variant::FromArray(nullptr);
    EXPECT_EQ(absent.vt(), VT_ARRAY | VT_VARIANT);
    EXPECT_EQ(absent.array(), nullptr);
}

TEST(Variant, ClearKeepsALockedArray)
{
    SafeArrayPtr array;
    ASSERT_EQ(SafeArray::Create(VT_I4, {{1, 1}}, array), S_OK);
    Variant v = Variant::FromArray(std::move(array));
    ASSERT_EQ(v.array()->Lock(), S_OK);
    // A refused Clear leaves the variant whole, type included, so the caller can unlock and clear
    // again.
    EXPECT_EQ(v.Clear(), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(v.vt(), VT_ARRAY | VT_I4);
    ASSERT_EQ(v.array()->Unlock(), S_OK);
    EXPECT_EQ(v.Clear(), S_OK);
    EXPECT_EQ(v.vt(), VT_EMPTY);
}

TEST(Variant, ALockedArrayOutlivesItsVariantUntilTheLastUnlock)
{
    SafeArrayPtr created;
    ASSERT_EQ(SafeArray::Create(VT_I4, {{1, 1}}, created), S_OK);
    // The plain pointer is taken before the move below, which leaves created null.
    SafeArray* array = created.get();
    {
        const Variant v = Variant::FromArray(std::move(created));
        ASSERT_EQ(array->Lock(), S_OK);
    }
    // Still readable by the holder that locked it; the unlock frees it.
    Variant element;
    EXPECT_EQ(array->GetElement({1}, element), S_OK);
    // This is the last permitted use of the pointer, as the unlock frees the array.
    EXPECT_EQ(array->Unlock(), S_OK);
}

TEST(Variant, ReferenceChainsAreFollowedToTheValue)
{
    std::int32_t number = 5;
    Variant inner = Variant::RefI4(&number);
    Variant middle = Variant::RefVariant(&inner);
    const Variant outer = Variant::RefVariant(&middle);

    // Resolve stops at the last variant in the chain, which is itself still a reference to number;
    // ReadValue takes the further step to the 5.
    EXPECT_EQ(outer.Resolve(), &inner);
    Variant value;
    ASSERT_EQ(outer.ReadValue(value), S_OK);
    EXPECT_EQ(value.vt(), VT_I4);
    EXPECT_EQ(value.i4(), 5);

    // The variable changes after the references were made, so a value stored in any of them would
    // still read 5.
    number = 6;
    ASSERT_EQ(outer.ReadValue(value), S_OK);
    EXPECT_EQ(value.i4(), 6);
}

TEST(Variant, EveryReferenceReadsAsItsBaseType)
{
    std::int8_t i1 = -1;
    std::int16_t i2 = -2;
    std::int64_t i8 = -8;
    std::uint8_t ui1 = 1;
    std::uint16_t ui2 = 2;
    std::uint32_t ui4 = 4;
    std::uint64_t ui8 = 8;
    float r4 = 0.5f;
    double r8 = 1.5;
    VARIANT_BOOL flag = VARIANT_TRUE;
    Bstr text(L"t");
    HRESULT code = E_FAIL;
    // The temporary from MakeRef lives to the end of this statement, by which time object holds a
    // reference of its own.
    ComPtr<IUnknownBase> object(MakeRef<vxtest::FakeComObject>().Get());
    Variant plain = Variant::FromI4(3);

    // RefUInt shares ui4 with RefUI4, and RefDate shares r8 with RefR8, so the expected type must
    // come from the factory and not from the pointer. RefVariant reports the type of the variant
    // it leads to, here VT_I4.
    const struct {
        Variant reference;
        VARTYPE expected;
    } cases[] = {
        {Variant::RefI1(&i1), VT_I1},         {Variant::RefI2(&i2), VT_I2},
        {Variant::RefI8(&i8), VT_I8},         {Variant::RefUI1(&ui1), VT_UI1},
        {Variant::RefUI2(&ui2), VT_UI2},      {Variant::RefUI4(&ui4), VT_UI4},
        {Variant::RefUI8(&ui8), VT_UI8},      {Variant::RefUInt(&ui4), VT_UINT},
        {Variant::RefR4(&r4), VT_R4},         {Variant::RefR8(&r8), VT_R8},
        {Variant::RefDate(&r8), VT_DATE},     {Variant::RefBool(&flag), VT_BOOL},
        {Variant::RefText(&text), VT_BSTR},   {Variant::RefError(&code), VT_ERROR},
        {Variant::RefDispatch(&object), VT_DISPATCH}, {Variant::RefUnknown(&object), VT_UNKNOWN},
        {Variant::RefVariant(&plain), VT_I4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_TRUE(c.reference.IsByRef());
        Variant value;
        ASSERT_EQ(c.reference.ReadValue(value), S_OK);
        EXPECT_EQ(value.vt(), c.expected);
    }
    Variant value;
    ASSERT_EQ(Variant::RefText(&text).ReadValue(value), S_OK);
    EXPECT_EQ(value.text(), Bstr(L"t"));
    ASSERT_EQ(Variant::RefBool(&flag).ReadValue(value), S_OK);
    EXPECT_EQ(value.boolVal(), VARIANT_TRUE);
}

TEST(Variant, NullReferencesAndCirclesCannotBeRead)
{
    Variant a;
    Variant b = Variant::RefVariant(&a);
    // Assigning to a keeps its address, so b still points at it and the two now form a circle with
    // no value at its end.
    a = Variant::RefVariant(&b);
    Variant self;
    self = Variant::RefVariant(&self);
    Variant nullVariantRef = Variant::RefVariant(nullptr);
    // Here the null is met only after one step, so checking just the first pointer would miss it.
    Variant toNullVariantRef = Variant::RefVariant(&nullVariantRef);
    const Variant nullValueRef = Variant::RefI4(nullptr);

    for (const Variant* v : {&a, &self, &toNullVariantRef}) {
        EXPECT_EQ(v->Resolve(), nullptr);
        Variant out = Variant::FromI4(9);
        EXPECT_EQ(v->ReadValue(out), E_POINTER);
        // A failed read leaves the output as it was, here the 9 set beforehand.
        EXPECT_EQ(out.i4(), 9);
    }
    EXPECT_TRUE(nullValueRef.IsNullReference());
    // A null reference to a plain value ends its chain itself, so Resolve succeeds and returns it;
    // only ReadValue fails.
    EXPECT_EQ(nullValueRef.Resolve(), &nullValueRef);
    Variant out = Variant::FromI4(9);
    EXPECT_EQ(nullValueRef.ReadValue(out), E_POINTER);
    EXPECT_EQ(out.i4(), 9);
}

TEST(Variant, CopyingAReferenceKeepsTheTarget)
{
    double target = 1.0;
    const Variant reference = Variant::RefR8(&target);
    const Variant copy = reference;
    // The target changes after the copy was made, so a copy that had taken the value would still
    // give 1.0.
    target = 2.0;
    Variant value;
    ASSERT_EQ(copy.ReadValue(value), S_OK);
    EXPECT_EQ(value.r8(), 2.0);
}

} // namespace
} // namespace vx::com
