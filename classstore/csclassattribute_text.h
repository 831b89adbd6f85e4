#pragma once

#include "platform/hresult.h"
#include "platform/variant.h"
#include "platform/vartype.h"

// Conversions of an attribute's texts (default values, automation arguments).

// "0" or "1" as the whole text, or "true", "yes", "on" and "false", "no", "off"
// without regard to case. S_OK with the value; E_FAIL for anything else and for
// a null or empty text.
[[nodiscard]] HRESULT ParseBoolText(const wchar_t* text, bool& out);

// One number at the start of the text, with '.' as the decimal point whatever
// the locale; "12abc" reads 12. False, with out a quiet NaN, when the text is
// null, empty or does not start with a number.
bool ParseLocaleDouble(const wchar_t* text, double& out);

// The variant becomes VT_NULL, then, for a non-empty text or a requested
// VT_BSTR, the value: VT_I4 from the leading digits (none gives 0), VT_R8 and
// VT_DATE by ParseLocaleDouble (VT_NULL when it fails), VT_BSTR a copy,
// VT_BOOL by ParseBoolText. Throws VXComException for a text that is no boolean
// and E_FAIL "No defined XML format for given type" for other types. Returns
// whether the variant ended with the requested type.
bool ConvertTextToVariant(vx::com::Variant& variant, const wchar_t* text, vx::com::VARTYPE requested);
