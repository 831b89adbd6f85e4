/*
 * Tests two holders that lock a safe array while they are attached and publish its bounds and
 * element type. Attaching checks the pointer and the number of dimensions, then takes one lock;
 * the destructor or the next attach gives it back. A failed attach leaves the holder empty and, in
 * the tests that look, a description in the thread's error info. With the owned flag the holder
 * also takes over destroying the array, but just when the attach succeeds.
 */
#include "globalinclude/safearrayaccessor.h"
#include "globalinclude/safearraylock.h"
#include "platform/errorinfo.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <string>

using namespace vx::com;

namespace {

SafeArrayPtr MakeArray(std::initializer_list<SafeArrayBound> bounds)
{
    // Each bound is a count followed by a lower bound, and the number of bounds sets the
    // dimensions.
    SafeArrayPtr array;
    EXPECT_EQ(SafeArray::Create(VT_VARIANT, bounds, array), S_OK);
    return array;
}

using vxtest::ThreadErrorDescription;

TEST(SafeArrayLock, AttachesAVectorWithItsBounds)
{
    // Three elements from -1, so the valid indexes are -1, 0 and 1.
    const SafeArrayPtr array = MakeArray({{3, -1}});
    {
        SafeArrayLock lock;
        ASSERT_EQ(lock.AttachVector(array.get(), false), S_OK);
        EXPECT_EQ(lock.array, array.get());
        EXPECT_EQ(lock.count, 3);
        EXPECT_EQ(lock.lowerBound, -1);
        EXPECT_EQ(lock.type, VT_VARIANT);
        EXPECT_FALSE(lock.owned);
        EXPECT_EQ(array->LockCount(), 1u);
    }
    // The end of the inner scope must have returned the lock.
    EXPECT_EQ(array->LockCount(), 0u);
}

TEST(SafeArrayLock, NullArrayIsAnInvalidPointer)
{
    SafeArrayLock lock;
    EXPECT_EQ(lock.AttachVector(nullptr, false), E_POINTER);
    EXPECT_EQ(lock.array, nullptr);
    EXPECT_NE(ThreadErrorDescription(), L"(none)");
}

TEST(SafeArrayLock, AMatrixIsNoVectorAndStaysUnlocked)
{
    const SafeArrayPtr matrix = MakeArray({{2, 1}, {2, 1}});
    SafeArrayLock lock;
    EXPECT_EQ(lock.AttachVector(matrix.get(), false), E_INVALIDARG);
    EXPECT_EQ(ThreadErrorDescription(), L"Safe array is not a 1-Dimensional vector");
    // A refused array must not keep a lock, since the empty holder would never return it.
    EXPECT_EQ(matrix->LockCount(), 0u);
    EXPECT_EQ(lock.array, nullptr);
    EXPECT_EQ(lock.count, 0);
}

TEST(SafeArrayLock, AttachingAgainLetsGoOfTheFirstArray)
{
    const SafeArrayPtr first = MakeArray({{1, 1}});
    const SafeArrayPtr second = MakeArray({{2, 0}});
    SafeArrayLock lock;
    ASSERT_EQ(lock.AttachVector(first.get(), false), S_OK);
    // The holder has room for one array, so the first must be unlocked here or its lock would be
    // lost.
    ASSERT_EQ(lock.AttachVector(second.get(), false), S_OK);
    EXPECT_EQ(first->LockCount(), 0u);
    EXPECT_EQ(second->LockCount(), 1u);
    EXPECT_EQ(lock.count, 2);

    // A failed attach lets go of the earlier array too and leaves the holder empty.
    const SafeArrayPtr matrix = MakeArray({{1, 1}, {1, 1}});
    EXPECT_EQ(lock.AttachVector(matrix.get(), false), E_INVALIDARG);
    EXPECT_EQ(second->LockCount(), 0u);
    EXPECT_EQ(lock.array, nullptr);
}

TEST(SafeArrayLock, AFailedLockIsRaisedWithItsResult)
{
    const SafeArrayPtr array = MakeArray({{1, 1}});
    // Counts the locks taken until the array refuses another one, which forces the attach below to
    // fail at the locking step. The same number is then unlocked at the end, so that the array can
    // be destroyed.
    std::uint32_t locks = 0;
    while (Succeeded(array->Lock())) ++locks;
    SafeArrayLock lock;
    EXPECT_EQ(lock.AttachVector(array.get(), false), E_UNEXPECTED);
    EXPECT_EQ(array->LockCount(), locks);
    EXPECT_EQ(lock.array, nullptr);
    while (locks-- > 0) EXPECT_EQ(array->Unlock(), S_OK);
}

TEST(SafeArrayLock, AnOwnedArrayIsDestroyedAtTheLastUnlock)
{
    // release gives up the smart pointer's ownership; otherwise both it and the holder would free
    // the array.
    SafeArray* array = MakeArray({{1, 1}}).release();
    // This lock and the holder's make two. When the holder goes, one remains, and the destruction
    // waits for it.
    ASSERT_EQ(array->Lock(), S_OK);
    {
        SafeArrayLock lock;
        ASSERT_EQ(lock.AttachVector(array, true), S_OK);
        EXPECT_TRUE(lock.owned);
    }
    // The outside lock keeps it alive; its unlock frees it (the leak checker
    // and the address checker both watch this).
    EXPECT_EQ(array->LockCount(), 1u);
    Variant element;
    EXPECT_EQ(array->GetElement({1}, element), S_OK);
    // The last unlock, which frees the array; the pointer must not be used after this.
    EXPECT_EQ(array->Unlock(), S_OK);

    // No other lock exists this time, so the holder's own unlock at the end of the test frees the
    // array.
    SafeArray* alone = MakeArray({{1, 1}}).release();
    SafeArrayLock lock;
    ASSERT_EQ(lock.AttachVector(alone, true), S_OK);
}

TEST(SafeArrayLock, AFailedOwnedAttachLeavesTheArrayWithTheCaller)
{
    // The smart pointer keeps ownership here. If the failed attach destroyed the matrix, the read
    // below would touch freed memory and the smart pointer would free it again.
    SafeArrayPtr matrix = MakeArray({{1, 1}, {1, 1}});
    {
        SafeArrayLock lock;
        EXPECT_EQ(lock.AttachVector(matrix.get(), true), E_INVALIDARG);
        EXPECT_FALSE(lock.owned);
    }
    Variant element;
    EXPECT_EQ(matrix->GetElement({1, 1}, element), S_OK);
}

TEST(SafeArrayAccessor, AttachesAMatrixWithBothBounds)
{
    // Two rows from 0 and three columns from 5, so the rows are 0 to 1 and the columns 5 to 7.
    const SafeArrayPtr matrix = MakeArray({{2, 0}, {3, 5}});
    {
        SafeArrayAccessor accessor;
        ASSERT_EQ(accessor.AttachMatrix(matrix.get(), false), S_OK);
        EXPECT_EQ(accessor.rows, 2);
        EXPECT_EQ(accessor.rowLowerBound, 0);
        EXPECT_EQ(accessor.columns, 3);
        EXPECT_EQ(accessor.columnLowerBound, 5);
        EXPECT_EQ(accessor.type, VT_VARIANT);
        EXPECT_EQ(matrix->LockCount(), 1u);
    }
    EXPECT_EQ(matrix->LockCount(), 0u);
}

TEST(SafeArrayAccessor, AVectorIsNoMatrixAndStaysUnlocked)
{
    const SafeArrayPtr vector = MakeArray({{2, 1}});
    SafeArrayAccessor accessor;
    EXPECT_EQ(accessor.AttachMatrix(vector.get(), false), E_INVALIDARG);
    EXPECT_EQ(ThreadErrorDescription(), L"Safe array is not a 2-Dimensional vector");
    EXPECT_EQ(vector->LockCount(), 0u);
    EXPECT_EQ(accessor.array, nullptr);
    EXPECT_EQ(accessor.rows, 0);

    const SafeArrayPtr cube = MakeArray({{1, 1}, {1, 1}, {1, 1}});
    // The same accessor is used again after a failure, and three dimensions are refused just as
    // one is.
    EXPECT_EQ(accessor.AttachMatrix(cube.get(), false), E_INVALIDARG);
    EXPECT_EQ(cube->LockCount(), 0u);
    EXPECT_EQ(accessor.AttachMatrix(nullptr, false), E_POINTER);
}

TEST(SafeArrayAccessor, AttachesAVectorAsRows)
{
    const SafeArrayPtr vector = MakeArray({{4, 1}});
    SafeArrayAccessor accessor;
    ASSERT_EQ(accessor.AttachVector(vector.get(), false), S_OK);
    EXPECT_EQ(accessor.rows, 4);
    EXPECT_EQ(accessor.rowLowerBound, 1);
    // A vector has no second dimension, so the column count stays 0.
    EXPECT_EQ(accessor.columns, 0);
    EXPECT_EQ(vector->LockCount(), 1u);
    const SafeArrayPtr matrix = MakeArray({{1, 1}, {1, 1}});
    EXPECT_EQ(accessor.AttachVector(matrix.get(), false), E_INVALIDARG);
    EXPECT_EQ(ThreadErrorDescription(), L"Safe array is not a 1-Dimensional vector");
    // The failed attach has already let go of the vector held before.
    EXPECT_EQ(vector->LockCount(), 0u);
    EXPECT_EQ(matrix->LockCount(), 0u);
}

} // namespace
