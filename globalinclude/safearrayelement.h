#pragma once

#include "platform/hresult.h"
#include "platform/safearray.h"
#include "platform/variant.h"

#include <cstdint>
#include <initializer_list>
#include <span>

// Element access as VARIANTs for every method that takes or gives an array.
// Arrays of VARIANT and arrays of VT_I2, VT_I4, VT_R4, VT_R8, VT_BSTR,
// VT_DISPATCH, VT_BOOL and VT_UNKNOWN are accepted; any other element type is
// E_INVALIDARG.

// An element of an array of VARIANT comes unchanged, any other as a value of the
// element type. On failure out is VT_ERROR holding the HRESULT that is returned.
[[nodiscard]] HRESULT SafeArrayGetElementAsVariant(const vx::com::SafeArray& array, std::span<const std::int32_t> indexes,
                                     vx::com::Variant& out);
[[nodiscard]] inline HRESULT SafeArrayGetElementAsVariant(const vx::com::SafeArray& array, std::initializer_list<std::int32_t> indexes,
                                            vx::com::Variant& out)
{
    return SafeArrayGetElementAsVariant(array, std::span<const std::int32_t>(indexes.begin(), indexes.size()), out);
}

// An array of VARIANT stores a copy of the value, any other the value changed to
// the element type; a failed change leaves the element as it was.
[[nodiscard]] HRESULT SafeArrayPutElementFromVariant(vx::com::SafeArray& array, std::span<const std::int32_t> indexes,
                                       const vx::com::Variant& value);
[[nodiscard]] inline HRESULT SafeArrayPutElementFromVariant(vx::com::SafeArray& array, std::initializer_list<std::int32_t> indexes,
                                              const vx::com::Variant& value)
{
    return SafeArrayPutElementFromVariant(array, std::span<const std::int32_t>(indexes.begin(), indexes.size()), value);
}
