/*
 * Converts between automation types by way of VariantNumber. NumberOfValue or ReadNumberText
 * produces the number, and NumberToVariant checks it against the range of the wanted type and
 * stores it. Integers stay in 64-bit form along the way, because a double would round large ones.
 * Results are written only on success, and the functions share no state.
 */
#include "platform/variantnumber.h"

#include "platform/numbers.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace vx::com {
namespace {

// The range of dates that the runtime accepts, in days from 30 December 1899.
constexpr double kFirstDate = -657434.0;
constexpr double kLastDate = 2958465.0;

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }
// Accepts ASCII digits alone, which the subtraction of L'0' in ReadIntegerText relies on.
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Returns pos unchanged when there is no digit, so callers count digits by subtracting positions.
std::size_t SkipDigits(std::wstring_view text, std::size_t pos)
{
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos;
}

// Skips one sign at most; in "+-5" the '-' remains and fails as a digit.
std::size_t SkipSign(std::wstring_view text, std::size_t pos)
{
    return (pos < text.size() && (text[pos] == L'+' || text[pos] == L'-')) ? pos + 1 : pos;
}

// Whether the whole text is a decimal number; integral tells that it has
// neither a fraction nor an exponent.
bool IsDecimalNumber(std::wstring_view text, bool& integral)
{
    std::size_t pos = SkipSign(text, 0);
    const std::size_t intStart = pos;
    pos = SkipDigits(text, pos);
    std::size_t digits = pos - intStart;
    integral = true;
    if (pos < text.size() && text[pos] == L'.') {
        integral = false;
        const std::size_t fracStart = ++pos;
        pos = SkipDigits(text, pos);
        digits += pos - fracStart;
    }
    // Digits on both sides of the point count together: "5." and ".5" pass, while ".", "+" and the
    // empty text fail.
    if (digits == 0) return false;
    if (pos < text.size() && (text[pos] == L'e' || text[pos] == L'E')) {
        integral = false;
        const std::size_t expStart = SkipSign(text, pos + 1);
        pos = SkipDigits(text, expStart);
        // An exponent needs a digit of its own, so "1e" and "1e+" are refused.
        if (pos == expStart) return false;
    }
    return pos == text.size();
}

// An integer text read exactly; nothing when it does not fit in 64 bits.
std::optional<VariantNumber> ReadIntegerText(std::wstring_view text)
{
    // Needs a nonempty text of an optional sign and digits, as IsDecimalNumber has confirmed with
    // integral set.
    const bool negative = text.front() == L'-';
    std::uint64_t magnitude = 0;
    for (std::size_t pos = SkipSign(text, 0); pos < text.size(); ++pos) {
        const unsigned digit = static_cast<unsigned>(text[pos] - L'0');
        // Tests before multiplying, as the product could wrap. After 1844674407370955161 a digit 5
        // still fits and gives the largest 64-bit value, but a 6 is refused.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    constexpr std::uint64_t kSignedLimit = std::uint64_t{1} << 63;
    if (!negative) {
        // Unsigned is used only from 2^63 upwards; smaller values are Signed.
        if (magnitude < kSignedLimit) return VariantNumber::FromSigned(static_cast<std::int64_t>(magnitude));
        return VariantNumber::FromUnsigned(magnitude);
    }
    if (magnitude > kSignedLimit) return std::nullopt;
    // The lowest signed value is handled apart because its magnitude, 2^63, does not fit in
    // std::int64_t and could not be negated there.
    if (magnitude == kSignedLimit) return VariantNumber::FromSigned(std::numeric_limits<std::int64_t>::min());
    return VariantNumber::FromSigned(-static_cast<std::int64_t>(magnitude));
}

// 2 to the power of the value bits of T: the first value above T's range.
template <class T>
double UpperLimit()
{
    // A power of two is exact in a double, whereas the maximum of a 64-bit type is not and would
    // round up. For std::int8_t this gives 128, for std::uint8_t 256.
    return std::ldexp(1.0, std::numeric_limits<T>::digits);
}

template <class T>
[[nodiscard]] HRESULT RealToInteger(double value, T& out)
{
    // Rounds before the range check, so the result decides: for std::int8_t 127.4 fits as 127 but
    // 127.5 becomes 128 and overflows, and for unsigned types -0.5 becomes 0 and fits.
    const double rounded = RoundHalfEven(value);
    const double lower = std::numeric_limits<T>::is_signed ? -UpperLimit<T>() : 0.0;
    // Written so that NaN fails too.
    if (!(rounded >= lower && rounded < UpperLimit<T>())) return DISP_E_OVERFLOW;
    out = static_cast<T>(rounded);
    return S_OK;
}

template <class T>
[[nodiscard]] HRESULT ToInteger(const VariantNumber& number, T& out)
{
    switch (number.kind) {
    case VariantNumber::Kind::Signed:
        // std::in_range compares across signedness by value, so -1 is refused for an unsigned type
        // instead of wrapping to a large number.
        if (!std::in_range<T>(number.signedValue)) return DISP_E_OVERFLOW;
        out = static_cast<T>(number.signedValue);
        return S_OK;
    case VariantNumber::Kind::Unsigned:
        if (!std::in_range<T>(number.unsignedValue)) return DISP_E_OVERFLOW;
        out = static_cast<T>(number.unsignedValue);
        return S_OK;
    case VariantNumber::Kind::Real:
        return RealToInteger(number.realValue, out);
    }
    return DISP_E_TYPEMISMATCH;
}

// T alone cannot tell VT_I4 from VT_INT, as both use std::int32_t; the factory passed as make sets
// the right tag.
template <class T>
[[nodiscard]] HRESULT StoreInteger(const VariantNumber& number, Variant (*make)(T), Variant& out)
{
    T value{};
    const HRESULT hr = ToInteger(number, value);
    if (Succeeded(hr)) out = make(value);
    return hr;
}

[[nodiscard]] HRESULT StoreReal(const VariantNumber& number, VARTYPE type, Variant& out)
{
    const double value = number.AsDouble();
    switch (type) {
    case VT_R4:
        // Checked while still a double, because the cast to float is only defined for values
        // within its range. Infinity is refused here as well.
        if (std::fabs(value) > FLT_MAX) return DISP_E_OVERFLOW;
        out = Variant::FromR4(static_cast<float>(value));
        return S_OK;
    case VT_DATE:
        // The margin of just under a day leaves room for a time of day on the outermost dates:
        // 2958465.75 is accepted, 2958466.0 is not.
        if (value <= kFirstDate - 1.0 || value >= kLastDate + 1.0) return DISP_E_OVERFLOW;
        out = Variant::FromDate(value);
        return S_OK;
    default:
        out = Variant::FromR8(value);
        return S_OK;
    }
}

} // namespace

double VariantNumber::AsDouble() const
{
    switch (kind) {
    // Beyond 2^53 the double may be rounded: 9007199254740993 becomes 9007199254740992.
    case Kind::Signed: return static_cast<double>(signedValue);
    case Kind::Unsigned: return static_cast<double>(unsignedValue);
    case Kind::Real: return realValue;
    }
    return 0.0;
}

// Tests the number in its own kind without rounding, so 0.4 is not zero and becomes true as
// VT_BOOL.
bool VariantNumber::IsZero() const
{
    switch (kind) {
    case Kind::Signed: return signedValue == 0;
    case Kind::Unsigned: return unsignedValue == 0;
    case Kind::Real: return realValue == 0.0;
    }
    return false;
}

// The result is a view into the caller's characters and lives no longer than they do. Text made of
// blanks alone comes back empty.
std::wstring_view TrimBlanks(std::wstring_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

double RoundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5) return below + 1.0;
    if (fraction < 0.5) return below;
    // An exact half goes to the even neighbour. For -2.5, below is -3 and odd, so the result is
    // -2; for 2.5, below is 2 and is kept. NaN fails each comparison and comes out as NaN, which
    // RealToInteger then refuses.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

bool NumberOfValue(const Variant& value, VariantNumber& out)
{
    // Switches on the full type, so references and arrays end in the default case;
    // Variant::ReadValue can turn a reference into a value beforehand.
    switch (value.vt()) {
    case VT_EMPTY: out = VariantNumber::FromSigned(0); return true;
    case VT_I1: out = VariantNumber::FromSigned(value.i1()); return true;
    case VT_I2: out = VariantNumber::FromSigned(value.i2()); return true;
    case VT_I4: out = VariantNumber::FromSigned(value.i4()); return true;
    case VT_I8: out = VariantNumber::FromSigned(value.i8()); return true;
    case VT_INT: out = VariantNumber::FromSigned(value.intVal()); return true;
    case VT_BOOL: out = VariantNumber::FromSigned(value.boolVal()); return true;
    case VT_UI1: out = VariantNumber::FromUnsigned(value.ui1()); return true;
    case VT_UI2: out = VariantNumber::FromUnsigned(value.ui2()); return true;
    case VT_UI4: out = VariantNumber::FromUnsigned(value.ui4()); return true;
    case VT_UI8: out = VariantNumber::FromUnsigned(value.ui8()); return true;
    case VT_UINT: out = VariantNumber::FromUnsigned(value.uintVal()); return true;
    case VT_R4: out = VariantNumber::FromReal(value.r4()); return true;
    case VT_R8: out = VariantNumber::FromReal(value.r8()); return true;
    case VT_DATE: out = VariantNumber::FromReal(value.date()); return true;
    default: return false;
    }
}

HRESULT ReadNumberText(std::wstring_view text, VariantNumber& out)
{
    text = TrimBlanks(text);
    bool integral = false;
    // Checking the form first keeps hexadecimal text and words such as "inf" away from
    // ParseDouble.
    if (!IsDecimalNumber(text, integral)) return DISP_E_TYPEMISMATCH;
    if (integral) {
        // An integer too large for 64 bits is not an error: "18446744073709551616" goes on to
        // ParseDouble and becomes a real.
        if (const std::optional<VariantNumber> exact = ReadIntegerText(text)) {
            out = *exact;
            return S_OK;
        }
    }
    const std::optional<ParsedDouble> parsed = ParseDouble(text);
    if (!parsed) return DISP_E_TYPEMISMATCH;
    // The accepted form has no spelling for infinity, so an infinite result means the number was
    // too large, as with "1e999".
    if (std::isinf(parsed->value)) return DISP_E_OVERFLOW;
    out = VariantNumber::FromReal(parsed->value);
    return S_OK;
}

HRESULT NumberToVariant(const VariantNumber& number, VARTYPE type, Variant& out)
{
    // For example, a real 300.0 asked for as VT_UI1 reaches the limit of 256 and gives
    // DISP_E_OVERFLOW, while as VT_I2 it is stored as 300.
    switch (type) {
    case VT_I1: return StoreInteger<std::int8_t>(number, &Variant::FromI1, out);
    case VT_I2: return StoreInteger<std::int16_t>(number, &Variant::FromI2, out);
    case VT_I4: return StoreInteger<std::int32_t>(number, &Variant::FromI4, out);
    case VT_I8: return StoreInteger<std::int64_t>(number, &Variant::FromI8, out);
    case VT_INT: return StoreInteger<std::int32_t>(number, &Variant::FromInt, out);
    case VT_UI1: return StoreInteger<std::uint8_t>(number, &Variant::FromUI1, out);
    case VT_UI2: return StoreInteger<std::uint16_t>(number, &Variant::FromUI2, out);
    case VT_UI4: return StoreInteger<std::uint32_t>(number, &Variant::FromUI4, out);
    case VT_UI8: return StoreInteger<std::uint64_t>(number, &Variant::FromUI8, out);
    case VT_UINT: return StoreInteger<std::uint32_t>(number, &Variant::FromUInt, out);
    case VT_R4:
    case VT_R8:
    case VT_DATE: return StoreReal(number, type, out);
    // Any number has a truth value, so this case cannot overflow.
    case VT_BOOL: out = Variant::FromBool(!number.IsZero()); return S_OK;
    default: return DISP_E_TYPEMISMATCH;
    }
}

} // namespace vx::com
