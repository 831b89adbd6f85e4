#include "globalinclude/safearrayattach.h"

#include <utility>

using vx::com::SafeArray;

namespace {

void LockArrayOfDimensions(VXComException& record, SafeArray* array, std::uint32_t dimensions, const wchar_t* message)
{
    CheckOutPointer(record, array);
    record.SetResult(array->Lock());
    if (Failed(record.hr)) Rethrow(record);
    if (array->Dimensions() != dimensions) {
        (void)array->Unlock();  // undoes the lock just taken; the dimension error is the one to report
        ThrowVXComException(record, E_INVALIDARG, message);
    }
}

HeldDimension DimensionOf(const SafeArray& array, std::uint32_t dimension)
{
    vx::com::SafeArrayBound bound;
    if (Failed(array.GetBound(dimension, bound))) return {};
    return {static_cast<std::int32_t>(bound.count), bound.lowerBound};
}

} // namespace

HeldDimension LockVector(VXComException& record, SafeArray* vector)
{
    LockArrayOfDimensions(record, vector, 1, L"Safe array is not a 1-Dimensional vector");
    return DimensionOf(*vector, 1);
}

HeldMatrix LockMatrix(VXComException& record, SafeArray* matrix)
{
    LockArrayOfDimensions(record, matrix, 2, L"Safe array is not a 2-Dimensional vector");
    return {DimensionOf(*matrix, 1), DimensionOf(*matrix, 2)};
}

void LetGoOfArray(SafeArray*& array, bool owned)
{
    SafeArray* held = std::exchange(array, nullptr);
    if (held == nullptr) return;
    // Handing it to the deleter first makes the unlock below the last one that
    // frees it, whoever else still has it locked.
    if (owned) vx::com::SafeArrayDeleter{}(held);
    (void)held->Unlock();  // a let-go has no caller to tell of a lock already undone
}
