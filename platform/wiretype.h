#pragma once

#include "platform/safearray.h"
#include "platform/variant.h"
#include "platform/vartype.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vx::com {

// How the "v" of a tagged value is written on the wire.
enum class WireValueKind {
    None,      // EMPTY, NULL: no "v"
    Signed,    // an integer within [signedMin, signedMax]
    Unsigned,  // an integer within [0, unsignedMax]
    Real,      // a number, or "NaN", "Infinity", "-Infinity"
    Boolean,   // true or false
    Text,      // a text, or null for a null BSTR
    Object,    // a handle, or null for no object
    Array,     // "type", "dims", "lbounds" and the elements
    Element,   // VARIANT: an array element type only
};

// One "vt" or array "type" name of the protocol.
struct WireType {
    std::string_view name;
    VARTYPE vt;
    WireValueKind kind;
    std::int64_t signedMin = 0;
    std::int64_t signedMax = 0;
    std::uint64_t unsignedMax = 0;
};

// Null for a name or type the protocol does not carry. By type: the scalar
// types, VT_EMPTY, VT_NULL and VT_VARIANT (arrays are told apart by their flag).
const WireType* FindWireType(std::string_view name);
const WireType* FindWireType(VARTYPE vt);

// Whether an array may hold elements of the type.
bool IsWireElementType(const WireType& type);

// A value of an integer type (Signed or Unsigned kind, VT_ERROR included)
// from its number, and the number of such a value.
Variant MakeWireInteger(VARTYPE vt, std::int64_t value);
Variant MakeWireUnsigned(VARTYPE vt, std::uint64_t value);
std::int64_t WireSignedOf(const Variant& value);
std::uint64_t WireUnsignedOf(const Variant& value);

// Steps the indexes of an array with these bounds to the next element, the
// first index fastest; after the last element they are back at the first.
void NextWireIndex(std::vector<std::int32_t>& indexes, std::span<const SafeArrayBound> bounds);

} // namespace vx::com
