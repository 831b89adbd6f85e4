/*
 * Maps the type names of the wire protocol to VARTYPEs and back, with the form and number range of
 * each, through one constant table. The reader looks types up by name and the writer by VARTYPE,
 * and both get a pointer into that table or null. The integer helpers then move a number into or
 * out of a Variant of the type found, and NextWireIndex gives both sides the same element order.
 */
#include "platform/wiretype.h"

#include <limits>

namespace vx::com {
namespace {

template <class T>
constexpr WireType SignedType(std::string_view name, VARTYPE vt)
{
    return {name, vt, WireValueKind::Signed, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), 0};
}

template <class T>
constexpr WireType UnsignedType(std::string_view name, VARTYPE vt)
{
    return {name, vt, WireValueKind::Unsigned, 0, 0, std::numeric_limits<T>::max()};
}

// INT and I4 have the same range but rows of their own, as do UINT and UI4, so a value keeps its
// exact VARTYPE on the wire. No name or VARTYPE appears twice, so the first match is the sole one.
constexpr WireType kWireTypes[] = {
    {"EMPTY", VT_EMPTY, WireValueKind::None},
    {"NULL", VT_NULL, WireValueKind::None},
    SignedType<std::int8_t>("I1", VT_I1),
    SignedType<std::int16_t>("I2", VT_I2),
    SignedType<std::int32_t>("I4", VT_I4),
    SignedType<std::int64_t>("I8", VT_I8),
    SignedType<std::int32_t>("INT", VT_INT),
    UnsignedType<std::uint8_t>("UI1", VT_UI1),
    UnsignedType<std::uint16_t>("UI2", VT_UI2),
    UnsignedType<std::uint32_t>("UI4", VT_UI4),
    UnsignedType<std::uint64_t>("UI8", VT_UI8),
    UnsignedType<std::uint32_t>("UINT", VT_UINT),
    {"R4", VT_R4, WireValueKind::Real},
    {"R8", VT_R8, WireValueKind::Real},
    {"DATE", VT_DATE, WireValueKind::Real},
    {"BOOL", VT_BOOL, WireValueKind::Boolean},
    {"BSTR", VT_BSTR, WireValueKind::Text},
    SignedType<std::int32_t>("ERROR", VT_ERROR),
    {"DISPATCH", VT_DISPATCH, WireValueKind::Object},
    {"UNKNOWN", VT_UNKNOWN, WireValueKind::Object},
    {"ARRAY", VT_ARRAY, WireValueKind::Array},
    {"VARIANT", VT_VARIANT, WireValueKind::Element},
};

} // namespace

const WireType* FindWireType(std::string_view name)
{
    for (const WireType& type : kWireTypes) {
        if (type.name == name) return &type;
    }
    return nullptr;
}

const WireType* FindWireType(VARTYPE vt)
{
    for (const WireType& type : kWireTypes) {
        // An array's VARTYPE is this flag combined with an element type, so the ARRAY row is found
        // by name only.
        if (type.vt == vt && type.kind != WireValueKind::Array) return &type;
    }
    return nullptr;
}

bool IsWireElementType(const WireType& type)
{
    return IsScalarType(type.vt) || type.vt == VT_VARIANT;
}

// The casts drop high bits without a check, so the number must already lie within the type's
// range, as the reader ensures with SignedWithin: 300 cast to I1 would become 44.
Variant MakeWireInteger(VARTYPE vt, std::int64_t value)
{
    switch (vt) {
    case VT_I1: return Variant::FromI1(static_cast<std::int8_t>(value));
    case VT_I2: return Variant::FromI2(static_cast<std::int16_t>(value));
    case VT_I4: return Variant::FromI4(static_cast<std::int32_t>(value));
    case VT_INT: return Variant::FromInt(static_cast<std::int32_t>(value));
    case VT_ERROR: return Variant::FromError(static_cast<HRESULT>(value));
    default: return Variant::FromI8(value);
    }
}

Variant MakeWireUnsigned(VARTYPE vt, std::uint64_t value)
{
    switch (vt) {
    case VT_UI1: return Variant::FromUI1(static_cast<std::uint8_t>(value));
    case VT_UI2: return Variant::FromUI2(static_cast<std::uint16_t>(value));
    case VT_UI4: return Variant::FromUI4(static_cast<std::uint32_t>(value));
    case VT_UINT: return Variant::FromUInt(static_cast<std::uint32_t>(value));
    default: return Variant::FromUI8(value);
    }
}

std::int64_t WireSignedOf(const Variant& value)
{
    switch (value.vt()) {
    case VT_I1: return value.i1();
    case VT_I2: return value.i2();
    case VT_I4: return value.i4();
    case VT_INT: return value.intVal();
    case VT_ERROR: return value.error();
    default: return value.i8();
    }
}

std::uint64_t WireUnsignedOf(const Variant& value)
{
    switch (value.vt()) {
    case VT_UI1: return value.ui1();
    case VT_UI2: return value.ui2();
    case VT_UI4: return value.ui4();
    case VT_UINT: return value.uintVal();
    default: return value.ui8();
    }
}

void NextWireIndex(std::vector<std::int32_t>& indexes, std::span<const SafeArrayBound> bounds)
{
    for (std::size_t d = 0; d < indexes.size() && d < bounds.size(); ++d) {
        // Works like an odometer: with counts 2 and 3 and lower bounds 0 and 1, (0,1) goes to
        // (1,1), then the first index wraps and the second moves on, giving (0,2). The sums are
        // taken in 64 bits because 2147483647 + 1 does not fit an index.
        if (std::int64_t{indexes[d]} + 1 < std::int64_t{bounds[d].lowerBound} + bounds[d].count) {
            ++indexes[d];
            return;
        }
        indexes[d] = bounds[d].lowerBound;
    }
}

} // namespace vx::com
