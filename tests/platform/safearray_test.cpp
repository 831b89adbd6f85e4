/*
 * Checks a COM-style array with one or more dimensions, each with its own lower bound, whose
 * elements go in and out as Variants. Most tests build an array through MakeArray, then write and
 * read elements by index lists and compare the HRESULTs. Failed calls are also checked for what
 * they leave untouched, and the last tests cover the lock count, which decides whether an array
 * may be destroyed, and copies.
 */
#include "platform/safearray.h"

#include <gtest/gtest.h>

#include <limits>

namespace vx::com {
namespace {

// Each bound is a count followed by a lower bound, so {{3, 1}} is one dimension of three elements
// with the indexes 1 to 3.
SafeArrayPtr MakeArray(VARTYPE type, std::initializer_list<SafeArrayBound> bounds)
{
    SafeArrayPtr array;
    EXPECT_EQ(SafeArray::Create(type, bounds, array), S_OK);
    return array;
}

TEST(SafeArray, VectorWithLowerBoundOne)
{
    const SafeArrayPtr array = MakeArray(VT_VARIANT, {{3, 1}});
    ASSERT_TRUE(array);
    EXPECT_EQ(array->ElementType(), VT_VARIANT);
    EXPECT_EQ(array->Dimensions(), 1u);
    std::int32_t lower = 0;
    std::int32_t upper = 0;
    ASSERT_EQ(array->GetLBound(1, lower), S_OK);
    ASSERT_EQ(array->GetUBound(1, upper), S_OK);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 3);
    // Starts as a number, so the VT_EMPTY found afterwards was really read from the array.
    Variant element = Variant::FromI4(1);
    ASSERT_EQ(array->GetElement({3}, element), S_OK);
    EXPECT_EQ(element.vt(), VT_EMPTY);
    SafeArrayBound bound;
    // Dimensions are numbered from 1, so an array with one dimension refuses both 2 and 0.
    EXPECT_EQ(array->GetBound(2, bound), DISP_E_BADINDEX);
    EXPECT_EQ(array->GetLBound(0, lower), DISP_E_BADINDEX);
}

TEST(SafeArray, MatrixIndexesRunInDimensionOrderFromTheirLowerBounds)
{
    // The first index runs from 0 to 1 and the second from 5 to 7.
    const SafeArrayPtr array = MakeArray(VT_VARIANT, {{2, 0}, {3, 5}});
    ASSERT_EQ(array->Dimensions(), 2u);
    SafeArrayBound first;
    SafeArrayBound second;
    ASSERT_EQ(array->GetBound(1, first), S_OK);
    ASSERT_EQ(array->GetBound(2, second), S_OK);
    EXPECT_EQ(first.count, 2u);
    EXPECT_EQ(first.lowerBound, 0);
    EXPECT_EQ(second.count, 3u);
    EXPECT_EQ(second.lowerBound, 5);

    // All six elements are written before any is read, with a different value in each, so two
    // index pairs that landed on the same element would show.
    for (std::int32_t column = 5; column <= 7; ++column) {
        ASSERT_EQ(array->PutElement({0, column}, Variant::FromI4(column)), S_OK);
        ASSERT_EQ(array->PutElement({1, column}, Variant::FromI4(-column)), S_OK);
    }
    for (std::int32_t column = 5; column <= 7; ++column) {
        Variant name;
        Variant value;
        ASSERT_EQ(array->GetElement({0, column}, name), S_OK);
        ASSERT_EQ(array->GetElement({1, column}, value), S_OK);
        EXPECT_EQ(name.i4(), column);
        EXPECT_EQ(value.i4(), -column);
    }
}

TEST(SafeArray, BadIndexesChangeNothing)
{
    const SafeArrayPtr array = MakeArray(VT_I4, {{2, 0}, {3, 5}});
    // Holds text that no element of this array could give, so any write to it by a failed read is
    // seen.
    Variant out = Variant::FromText(Bstr(L"unchanged"));
    // The valid indexes are 0 to 1 and 5 to 7, and each of the first four rows steps just one past
    // an end. A wrong number of indexes is a different error from an index out of range.
    const struct {
        std::initializer_list<std::int32_t> indexes;
        HRESULT hr;
    } cases[] = {
        {{2, 5}, DISP_E_BADINDEX},
        {{-1, 5}, DISP_E_BADINDEX},
        {{0, 4}, DISP_E_BADINDEX},
        {{0, 8}, DISP_E_BADINDEX},
        {{0}, E_INVALIDARG},
        {{0, 5, 0}, E_INVALIDARG},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(array->GetElement(c.indexes, out), c.hr);
        EXPECT_EQ(array->PutElement(c.indexes, Variant::FromI4(1)), c.hr);
    }
    EXPECT_EQ(out.text(), Bstr(L"unchanged"));
}

TEST(SafeArray, NegativeAndEmptyDimensions)
{
    // Three elements from -2 up have the indexes -2, -1 and 0, so 1 is the first one outside.
    const SafeArrayPtr negative = MakeArray(VT_I4, {{3, -2}});
    Variant element;
    EXPECT_EQ(negative->GetElement({-2}, element), S_OK);
    EXPECT_EQ(negative->GetElement({0}, element), S_OK);
    EXPECT_EQ(negative->GetElement({1}, element), DISP_E_BADINDEX);

    // A dimension may have no elements. Its upper bound is then 1 + 0 - 1 = 0, one below the lower
    // bound, so no index fits it and the array has no element to read, although the first
    // dimension has two.
    const SafeArrayPtr empty = MakeArray(VT_VARIANT, {{2, 1}, {0, 1}});
    std::int32_t upper = 99;
    ASSERT_EQ(empty->GetUBound(2, upper), S_OK);
    EXPECT_EQ(upper, 0);
    EXPECT_EQ(empty->GetElement({1, 1}, element), DISP_E_BADINDEX);
}

TEST(SafeArray, ElementsStartAsTheZeroOfTheirType)
{
    Variant element;
    ASSERT_EQ(MakeArray(VT_BSTR, {{1, 1}})->GetElement({1}, element), S_OK);
    EXPECT_EQ(element.vt(), VT_BSTR);
    // A null string, which is told apart from an unset Variant by its type, VT_BSTR.
    EXPECT_TRUE(element.text().IsNull());
    ASSERT_EQ(MakeArray(VT_BOOL, {{1, 1}})->GetElement({1}, element), S_OK);
    EXPECT_EQ(element.boolVal(), VARIANT_FALSE);
    ASSERT_EQ(MakeArray(VT_DISPATCH, {{1, 1}})->GetElement({1}, element), S_OK);
    EXPECT_EQ(element.vt(), VT_DISPATCH);
    EXPECT_FALSE(element.object());
}

TEST(SafeArray, TypedArraysStoreValuesChangedToTheirType)
{
    const SafeArrayPtr array = MakeArray(VT_I4, {{1, 1}});
    // The value is converted on the way in: 2.5 is stored as 2, where rounding halves up would
    // give 3.
    ASSERT_EQ(array->PutElement({1}, Variant::FromR8(2.5)), S_OK);
    Variant element;
    ASSERT_EQ(array->GetElement({1}, element), S_OK);
    EXPECT_EQ(element.i4(), 2);
    EXPECT_EQ(array->PutElement({1}, Variant::FromText(Bstr(L"abc"))), DISP_E_TYPEMISMATCH);
    // 1e10 is beyond the 32-bit range. Like the text before it, it is refused and the 2 stays in
    // place.
    EXPECT_EQ(array->PutElement({1}, Variant::FromR8(1e10)), DISP_E_OVERFLOW);
    ASSERT_EQ(array->GetElement({1}, element), S_OK);
    EXPECT_EQ(element.i4(), 2);
}

TEST(SafeArray, ArraysOfVariantKeepEveryType)
{
    const SafeArrayPtr array = MakeArray(VT_VARIANT, {{2, 1}});
    ASSERT_EQ(array->PutElement({1}, Variant::FromText(Bstr(L"name"))), S_OK);
    // A missing argument is an error value, DISP_E_PARAMNOTFOUND, and an array of VT_VARIANT
    // stores it as such instead of converting it.
    ASSERT_EQ(array->PutElement({2}, Variant::Missing()), S_OK);
    Variant element;
    ASSERT_EQ(array->GetElement({1}, element), S_OK);
    EXPECT_EQ(element.text(), Bstr(L"name"));
    ASSERT_EQ(array->GetElement({2}, element), S_OK);
    EXPECT_EQ(element.error(), DISP_E_PARAMNOTFOUND);
}

TEST(SafeArray, CreationRefusesWhatItCannotHold)
{
    SafeArrayPtr array;
    EXPECT_EQ(SafeArray::Create(VT_VARIANT, std::span<const SafeArrayBound>(), array), E_INVALIDARG);
    EXPECT_EQ(SafeArray::Create(VT_EMPTY, {{1, 1}}, array), DISP_E_BADVARTYPE);
    EXPECT_EQ(SafeArray::Create(VT_BYREF | VT_I4, {{1, 1}}, array), DISP_E_BADVARTYPE);
    EXPECT_EQ(SafeArray::Create(VT_CY, {{1, 1}}, array), DISP_E_BADVARTYPE);
    // The upper bound, lower + count - 1, has to fit 32 bits as well. Two elements from the top
    // would end at top + 1, and none from the bottom would end at bottom - 1, so both are refused.
    // One element at the top ends exactly there and is accepted.
    const std::int32_t top = std::numeric_limits<std::int32_t>::max();
    const std::int32_t bottom = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(SafeArray::Create(VT_I4, {{2, top}}, array), E_INVALIDARG);
    EXPECT_EQ(SafeArray::Create(VT_I4, {{0, bottom}}, array), E_INVALIDARG);
    // About 2 to the power of 93 elements: the product overflows even 64 bits, so it must be
    // caught while multiplying and not after.
    EXPECT_EQ(SafeArray::Create(VT_I4, {{0x7FFFFFFFu, 1}, {0x7FFFFFFFu, 1}, {0x7FFFFFFFu, 1}}, array), E_OUTOFMEMORY);
    EXPECT_FALSE(array);
    EXPECT_EQ(SafeArray::Create(VT_I4, {{1, top}}, array), S_OK);
}

TEST(SafeArray, LockCountAndDestroy)
{
    // Taken out of its smart pointer because Destroy is called by hand below; an owner left in
    // place would free the array a second time.
    SafeArray* array = MakeArray(VT_I4, {{1, 1}}).release();
    // An unlock without a lock is refused, so the count cannot drop below zero.
    EXPECT_EQ(array->Unlock(), E_UNEXPECTED);
    ASSERT_EQ(array->Lock(), S_OK);
    ASSERT_EQ(array->Lock(), S_OK);
    EXPECT_EQ(array->LockCount(), 2u);
    // A refused Destroy leaves the array alive, and the calls after it go on using the pointer.
    // Two locks need two unlocks before it succeeds.
    EXPECT_EQ(SafeArray::Destroy(array), DISP_E_ARRAYISLOCKED);
    // A lock prevents destruction, not writing.
    ASSERT_EQ(array->PutElement({1}, Variant::FromI4(4)), S_OK);
    ASSERT_EQ(array->Unlock(), S_OK);
    EXPECT_EQ(SafeArray::Destroy(array), DISP_E_ARRAYISLOCKED);
    ASSERT_EQ(array->Unlock(), S_OK);
    EXPECT_EQ(array->LockCount(), 0u);
    EXPECT_EQ(SafeArray::Destroy(array), S_OK);
    EXPECT_EQ(SafeArray::Destroy(nullptr), S_OK);
}

TEST(SafeArray, CloneIsUnlockedAndIndependent)
{
    const SafeArrayPtr array = MakeArray(VT_BSTR, {{2, 0}, {1, 1}});
    ASSERT_EQ(array->PutElement({1, 1}, Variant::FromText(Bstr(L"a"))), S_OK);
    // Gives the original a count of 1, so the 0 of the copy shows that locks are not copied.
    ASSERT_EQ(array->Lock(), S_OK);
    const SafeArrayPtr copy = array->Clone();
    EXPECT_EQ(copy->LockCount(), 0u);
    EXPECT_EQ(copy->ElementType(), VT_BSTR);
    // Overwrites the string in the copy only; the original has to keep its "a", so the two do not
    // share elements.
    ASSERT_EQ(copy->PutElement({1, 1}, Variant::FromText(Bstr(L"b"))), S_OK);
    Variant element;
    ASSERT_EQ(array->GetElement({1, 1}, element), S_OK);
    EXPECT_EQ(element.text(), Bstr(L"a"));
    ASSERT_EQ(array->Unlock(), S_OK);
}

} // namespace
} // namespace vx::com
