#pragma once

#include "globalinclude/vxcomexception.h"
#include "platform/safearray.h"

#include <cstdint>

// The attach and release steps that the array holders share.

// One dimension of an attached array as the holders keep it.
struct HeldDimension {
    std::int32_t count = 0;
    std::int32_t lowerBound = 0;
};

struct HeldMatrix {
    HeldDimension rows;
    HeldDimension columns;
};

// Lock the array and check its shape, raising through the record: E_POINTER for
// a null array, the lock's own failure, or E_INVALIDARG "Safe array is not a
// 1-Dimensional vector" (or 2-Dimensional) for another shape. On any failure the
// array is left unlocked.
HeldDimension LockVector(VXComException& record, vx::com::SafeArray* vector);
HeldMatrix LockMatrix(VXComException& record, vx::com::SafeArray* matrix);

// Unlocks the array and destroys it when owned (at its last unlock, should
// another holder still have it locked); array becomes null.
void LetGoOfArray(vx::com::SafeArray*& array, bool owned);
