#pragma once

#include "platform/bstr.h"
#include "platform/hresult.h"
#include "globalinclude/safearrayaccessor.h"
#include "globalinclude/safearraylock.h"
#include "platform/unknown.h"
#include "platform/variant.h"
#include "platform/vartype.h"

#include <cstdint>

// One rule set for the loosely typed values of automation clients, shared by
// every automation method and the VARIANT writers of the XML writer. Every
// helper first follows references to variants to the end of the chain; a chain
// that ends in a null reference, or runs in a circle, stands for no value.
// Conversions return an HRESULT, never throw, and leave the out value unchanged
// when they fail.

// The category of the value, one of VT_NULL (no value), VT_I4 (integer), VT_R8
// (real), VT_DATE, VT_BSTR, VT_BOOL, VT_UNKNOWN (object) and VT_ERROR (not
// convertible: 64-bit integers, errors, arrays and every other type).
vx::com::VARTYPE VariantCategory(const vx::com::Variant& value);

// Whether an optional argument was given: not for VT_EMPTY, VT_NULL and VT_ERROR,
// nor for an object value without an object.
bool IsVariantGiven(const vx::com::Variant& value);

// A boolean as itself (a null reference to one is false). With conversion, a text
// is a truth word: "1", "true", "yes", "on" or "0", "false", "no", "off", the
// words without regard to case; any other text, and a null one, is E_FAIL. Other
// types change as the runtime changes them. Without conversion any other type
// is DISP_E_TYPEMISMATCH.
[[nodiscard]] HRESULT VariantToBool(const vx::com::Variant& value, bool& out, bool allowConversion);

// Without conversion only integers are taken (else DISP_E_TYPEMISMATCH); the
// value is then changed to a 32-bit integer as the runtime does (reals rounded
// half to even, DISP_E_OVERFLOW outside the range), whose HRESULT is returned.
[[nodiscard]] HRESULT VariantToLong(const vx::com::Variant& value, std::int32_t& out, bool allowConversion);

// A real or a date as its number (a null reference to one is 0). With conversion,
// a text is read as "%lf" reads it with '.' as the decimal point in every locale:
// a number at its start is the value; a null or empty text is S_OK and leaves out
// unchanged; a text without a number is DISP_E_TYPEMISMATCH. Other types change
// as the runtime changes them. Without conversion any other type is
// DISP_E_TYPEMISMATCH.
[[nodiscard]] HRESULT VariantToDouble(const vx::com::Variant& value, double& out, bool allowConversion);

// A copy of a text value (a null text stays null, as does a null reference to
// one); any other type is DISP_E_TYPEMISMATCH. Nothing is converted.
[[nodiscard]] HRESULT VariantToBSTR(const vx::com::Variant& value, vx::com::Bstr& out);

// The IDispatch face of an object value. out is made null first; no value, an
// error value and an object value without an object give S_OK with null; any
// other type is DISP_E_TYPEMISMATCH; an object without the face fails with the
// HRESULT of its QueryInterface.
[[nodiscard]] HRESULT VariantToDispatch(const vx::com::Variant& value, vx::com::ComPtr<vx::com::IUnknownBase>& out);
