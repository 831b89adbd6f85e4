#pragma once

#include "platform/hresult.h"
#include "platform/safearray.h"
#include "platform/vartype.h"

#include <cstdint>

// Holds a two-dimensional array locked while it is read: rows are the elements
// of the first dimension, columns those of the second. Letting go unlocks the
// array, and destroys it when the holder owns it.
class SafeArrayAccessor {
public:
    vx::com::SafeArray* array = nullptr;
    std::int32_t rows = 0;
    std::int32_t rowLowerBound = 0;
    std::int32_t columns = 0;
    std::int32_t columnLowerBound = 0;
    vx::com::VARTYPE type = vx::com::VT_EMPTY;
    bool owned = false;

    SafeArrayAccessor() = default;
    SafeArrayAccessor(const SafeArrayAccessor&) = delete;
    SafeArrayAccessor& operator=(const SafeArrayAccessor&) = delete;
    ~SafeArrayAccessor() { Release(); }

    // As SafeArrayLock::AttachVector, for two dimensions: E_INVALIDARG "Safe
    // array is not a 2-Dimensional vector" for another shape.
    [[nodiscard]] HRESULT AttachMatrix(vx::com::SafeArray* matrix, bool own);
    // The vector attach of SafeArrayLock under this holder's name: the one
    // dimension gives rows and rowLowerBound, and columns stays 0.
    [[nodiscard]] HRESULT AttachVector(vx::com::SafeArray* vector, bool own);
    void Release();
};
