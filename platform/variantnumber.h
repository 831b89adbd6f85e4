#pragma once

#include "platform/hresult.h"
#include "platform/variant.h"
#include "platform/vartype.h"

#include <cstdint>
#include <string_view>

namespace vx::com {

// A number on its way between two automation types, kept exactly: integers as
// 64-bit signed or unsigned values, reals as doubles.
struct VariantNumber {
    enum class Kind { Signed, Unsigned, Real };

    Kind kind = Kind::Signed;
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    double realValue = 0.0;

    static VariantNumber FromSigned(std::int64_t value) { return {Kind::Signed, value, 0, 0.0}; }
    static VariantNumber FromUnsigned(std::uint64_t value) { return {Kind::Unsigned, 0, value, 0.0}; }
    static VariantNumber FromReal(double value) { return {Kind::Real, 0, 0, value}; }

    double AsDouble() const;
    bool IsZero() const;
};

// The text without the blanks (space, tab) that a number or truth word may
// have around it.
std::wstring_view TrimBlanks(std::wstring_view text);

// Rounds half to even, as the runtime does for every real to integer change:
// 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
double RoundHalfEven(double value);

// The number of a value of a numeric type, VT_BOOL (-1 or 0) or VT_EMPTY (0);
// false for every other type.
bool NumberOfValue(const Variant& value, VariantNumber& out);

// Reads a decimal number in the C locale: blanks (space, tab) around it, a sign,
// digits with an optional '.' fraction and an optional exponent. Anything else is
// DISP_E_TYPEMISMATCH; a number beyond the range of a double is DISP_E_OVERFLOW.
[[nodiscard]] HRESULT ReadNumberText(std::wstring_view text, VariantNumber& out);

// Stores the number as a value of a numeric type or VT_BOOL: reals are rounded
// half to even for integer types, and a number outside the type's range gives
// DISP_E_OVERFLOW with out unchanged.
[[nodiscard]] HRESULT NumberToVariant(const VariantNumber& number, VARTYPE type, Variant& out);

} // namespace vx::com
