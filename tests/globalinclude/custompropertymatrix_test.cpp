/*
 * Checks the conversion of a map of name and text pairs into a two-dimensional safe array and
 * back. In the array the first index chooses between name and value, and the second index chooses
 * the property. CreateCustomPropertyMatrix writes such arrays, while MakeMatrix builds the ones it
 * would not produce, with other bounds, element types or shapes. Arrays are read through Read,
 * whose HRESULT is compared, and after a refusal some tests also compare the error text left on
 * the thread.
 */
#include "globalinclude/custompropertymatrix.h"
#include "platform/errorinfo.h"
#include "support/texthelpers.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace vx::com;

namespace {

using vxtest::PairsOf;
using vxtest::ThreadErrorDescription;

using Pairs = vxtest::TextPairs;

// Each bound is given as count, then lower bound: {2, -3} spans the indexes -3 and -2. Creation is
// checked with EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
// value.
SafeArrayPtr MakeMatrix(VARTYPE type, std::initializer_list<SafeArrayBound> bounds)
{
    SafeArrayPtr matrix;
    EXPECT_EQ(SafeArray::Create(type, bounds, matrix), S_OK);
    return matrix;
}

// Runs the reader in a method frame, as the automation setters do.
HRESULT Read(SafeArray* matrix, StringPairMap& out)
{
    VXComException record;
    return RunMethod(record, [&] { ReadCustomPropertyMatrix(record, matrix, out); });
}

TEST(CustomPropertyMatrix, CreatedWithLowerBoundsOfOne)
{
    StringPairMap properties;
    // Put in as b, a but expected as a, b below: the columns follow the order of the map, not that
    // of insertion.
    properties.SetAt(L"b", L"2");
    properties.SetAt(L"a", L"");
    SafeArrayPtr matrix;
    ASSERT_EQ(CreateCustomPropertyMatrix(properties, matrix), S_OK);
    ASSERT_EQ(matrix->Dimensions(), 2u);
    SafeArrayBound rows;
    SafeArrayBound columns;
    // GetBound counts dimensions from 1, so 1 is the name and value pair and 2 the properties.
    ASSERT_EQ(matrix->GetBound(1, rows), S_OK);
    ASSERT_EQ(matrix->GetBound(2, columns), S_OK);
    EXPECT_EQ(rows.count, 2u);
    EXPECT_EQ(rows.lowerBound, 1);
    EXPECT_EQ(columns.count, 2u);
    EXPECT_EQ(columns.lowerBound, 1);

    Variant element;
    ASSERT_EQ(matrix->GetElement({1, 1}, element), S_OK);
    EXPECT_EQ(element.text(), Bstr(L"a"));
    ASSERT_EQ(matrix->GetElement({2, 1}, element), S_OK);
    EXPECT_EQ(element.text(), Bstr(L""));
    ASSERT_EQ(matrix->GetElement({1, 2}, element), S_OK);
    EXPECT_EQ(element.text(), Bstr(L"b"));
    ASSERT_EQ(matrix->GetElement({2, 2}, element), S_OK);
    EXPECT_EQ(element.text(), Bstr(L"2"));
}

TEST(CustomPropertyMatrix, NoPropertiesGiveAnEmptySecondDimension)
{
    SafeArrayPtr matrix;
    ASSERT_EQ(CreateCustomPropertyMatrix(StringPairMap(), matrix), S_OK);
    SafeArrayBound columns;
    ASSERT_EQ(matrix->GetBound(2, columns), S_OK);
    EXPECT_EQ(columns.count, 0u);
    StringPairMap read;
    // An entry from before the call shows that a successful read replaces the contents of the map
    // instead of adding to them.
    read.SetAt(L"old", L"x");
    ASSERT_EQ(Read(matrix.get(), read), S_OK);
    EXPECT_TRUE(read.empty());
}

TEST(CustomPropertyMatrix, ReadsAnyLowerBoundsAndLaterNamesWin)
{
    // The rows run from -3 to -2 and the columns from 5 to 7, so a reader that assumed a start of
    // 0 or 1 would miss the elements.
    const SafeArrayPtr matrix = MakeMatrix(VT_VARIANT, {{2, -3}, {3, 5}});
    const wchar_t* const texts[3][2] = {{L"Zeta", L"1"}, {L"alpha", L"2"}, {L"ZETA", L"3"}};
    for (std::int32_t j = 0; j < 3; ++j) {
        ASSERT_EQ(matrix->PutElement({-3, 5 + j}, Variant::FromText(Bstr(texts[j][0]))), S_OK);
        ASSERT_EQ(matrix->PutElement({-2, 5 + j}, Variant::FromText(Bstr(texts[j][1]))), S_OK);
    }
    StringPairMap read;
    ASSERT_EQ(Read(matrix.get(), read), S_OK);
    // Zeta and ZETA are one name, because case does not count. The first spelling stays and the
    // last value, 3, replaces 1.
    EXPECT_EQ(PairsOf(read), (Pairs{{L"alpha", L"2"}, {L"Zeta", L"3"}}));
    // A count above zero would mean that the reader had kept a lock on the caller's array.
    EXPECT_EQ(matrix->LockCount(), 0u);
}

TEST(CustomPropertyMatrix, RoundTrip)
{
    StringPairMap properties;
    properties.SetAt(L"Unit", L"m/s");
    properties.SetAt(L"Note", L"a \"quoted\" text");
    SafeArrayPtr matrix;
    ASSERT_EQ(CreateCustomPropertyMatrix(properties, matrix), S_OK);
    StringPairMap read;
    ASSERT_EQ(Read(matrix.get(), read), S_OK);
    EXPECT_EQ(PairsOf(read), PairsOf(properties));
}

TEST(CustomPropertyMatrix, TextsByReferenceAndTypedArrays)
{
    const SafeArrayPtr variants = MakeMatrix(VT_VARIANT, {{2, 1}, {1, 1}});
    // The array is given the addresses of these two locals, so they have to outlive the Read
    // below.
    Bstr name(L"n");
    Variant value = Variant::FromText(Bstr(L"v"));
    ASSERT_EQ(variants->PutElement({1, 1}, Variant::RefText(&name)), S_OK);
    // Here the text is two steps away: the element refers to a variant, and that variant holds the
    // text.
    ASSERT_EQ(variants->PutElement({2, 1}, Variant::RefVariant(&value)), S_OK);
    StringPairMap read;
    ASSERT_EQ(Read(variants.get(), read), S_OK);
    EXPECT_EQ(PairsOf(read), (Pairs{{L"n", L"v"}}));

    // The elements are plain texts here, not variants. The map is reused, so the n of the first
    // read must be gone.
    const SafeArrayPtr texts = MakeMatrix(VT_BSTR, {{2, 1}, {1, 1}});
    ASSERT_EQ(texts->PutElement({1, 1}, Variant::FromText(Bstr(L"k"))), S_OK);
    ASSERT_EQ(texts->PutElement({2, 1}, Variant::FromText(Bstr(L"w"))), S_OK);
    ASSERT_EQ(Read(texts.get(), read), S_OK);
    EXPECT_EQ(PairsOf(read), (Pairs{{L"k", L"w"}}));
}

TEST(CustomPropertyMatrix, RefusedShapesAndContents)
{
    StringPairMap read;
    // Every call below is refused, and this entry must still be the only one at the end.
    read.SetAt(L"kept", L"1");

    EXPECT_EQ(Read(nullptr, read), E_FAIL);
    EXPECT_EQ(ThreadErrorDescription(), L"Properties Matrix x-first dimension must be 2");

    const SafeArrayPtr threeRows = MakeMatrix(VT_VARIANT, {{3, 1}, {1, 1}});
    EXPECT_EQ(Read(threeRows.get(), read), E_FAIL);
    EXPECT_EQ(ThreadErrorDescription(), L"Properties Matrix x-first dimension must be 2");
    EXPECT_EQ(threeRows->LockCount(), 0u);

    // Its single dimension does have the count 2, yet it is refused for the number of dimensions,
    // with another code and text.
    const SafeArrayPtr vector = MakeMatrix(VT_VARIANT, {{2, 1}});
    EXPECT_EQ(Read(vector.get(), read), E_INVALIDARG);
    EXPECT_EQ(ThreadErrorDescription(), L"Safe array is not a 2-Dimensional vector");

    const SafeArrayPtr numbers = MakeMatrix(VT_VARIANT, {{2, 1}, {2, 1}});
    ASSERT_EQ(numbers->PutElement({1, 1}, Variant::FromText(Bstr(L"a"))), S_OK);
    ASSERT_EQ(numbers->PutElement({2, 1}, Variant::FromText(Bstr(L"b"))), S_OK);
    ASSERT_EQ(numbers->PutElement({1, 2}, Variant::FromText(Bstr(L"c"))), S_OK);
    // Only the last value is wrong, so the valid pair a, b comes before it. That pair must not
    // show up in the caller's map.
    ASSERT_EQ(numbers->PutElement({2, 2}, Variant::FromI4(5)), S_OK);
    EXPECT_EQ(Read(numbers.get(), read), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(numbers->LockCount(), 0u);

    // The shape is right, so it is the element type that gets this array refused.
    const SafeArrayPtr wideIntegers = MakeMatrix(VT_I8, {{2, 1}, {1, 1}});
    EXPECT_EQ(Read(wideIntegers.get(), read), E_INVALIDARG);

    EXPECT_EQ(PairsOf(read), (Pairs{{L"kept", L"1"}}));
}

} // namespace
