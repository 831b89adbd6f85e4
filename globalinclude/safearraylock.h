#pragma once

#include "platform/hresult.h"
#include "platform/safearray.h"
#include "platform/vartype.h"

#include <cstdint>

// Holds a one-dimensional array locked while it is read. Letting go unlocks the
// array, and destroys it when the holder owns it.
class SafeArrayLock {
public:
    vx::com::SafeArray* array = nullptr;
    std::int32_t count = 0;
    std::int32_t lowerBound = 0;
    vx::com::VARTYPE type = vx::com::VT_EMPTY;
    bool owned = false;

    SafeArrayLock() = default;
    SafeArrayLock(const SafeArrayLock&) = delete;
    SafeArrayLock& operator=(const SafeArrayLock&) = delete;
    ~SafeArrayLock() { Release(); }

    // Lets go of an array attached before, then locks and attaches this one in a
    // method frame: E_POINTER for a null array, E_INVALIDARG "Safe array is not a
    // 1-Dimensional vector" for another shape. A failure leaves the holder empty
    // and the array unlocked and still the caller's, also when own was asked for.
    [[nodiscard]] HRESULT AttachVector(vx::com::SafeArray* vector, bool own);
    void Release();
};
