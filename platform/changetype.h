#pragma once

#include "platform/hresult.h"
#include "platform/variant.h"
#include "platform/vartype.h"

namespace vx::com {

// Changes an automation value to another type with the runtime's rules that the
// system relies on:
// - references are followed first; a null reference or a circle gives E_POINTER;
// - a real becomes an integer rounded half to even (2.5 -> 2, 3.5 -> 4);
// - a value outside the range of the target gives DISP_E_OVERFLOW;
// - a boolean counts as -1 or 0; a number is true when it is not 0;
// - VT_EMPTY gives 0, false, an empty text or no object; VT_NULL and VT_ERROR
//   change to no other type;
// - a text is read as a decimal number in the C locale with blanks around it, or
//   as "true"/"false" without regard to case for a boolean. Unlike the Windows
//   runtime neither the user's locale nor "&H" hexadecimal is accepted, and dates
//   are not read from or written as texts;
// - numbers become texts in the C locale, a boolean as "-1" or "0";
// - VT_DISPATCH and VT_UNKNOWN change into each other through QueryInterface, and
//   into nothing else; an object answers kIID_IDispatch with an interface whose
//   first base is IUnknownBase;
// - arrays change to no other type.
// Any other pair is DISP_E_TYPEMISMATCH; a target type that is no value type
// (a reference, VT_VARIANT, VT_CY, VT_DECIMAL) is DISP_E_BADVARTYPE. out is
// unchanged on failure and may be the source itself.
[[nodiscard]] HRESULT ChangeType(const Variant& source, VARTYPE type, Variant& out);

} // namespace vx::com
