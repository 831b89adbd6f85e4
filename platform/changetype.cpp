/*
 * Changes a value in stages: ChangeType follows references, Convert settles the pairs that the
 * types alone decide, and ToObject, ToText or ToNumberType does the rest. Numbers travel through a
 * VariantNumber, filled from a value or a text and then turned into the target type by
 * NumberToVariant. Failures come back as an HRESULT through every stage, and the caller's variable
 * is touched only at the end.
 */
#include "platform/changetype.h"

#include "platform/format.h"
#include "platform/nocase.h"
#include "platform/numbers.h"
#include "platform/variantnumber.h"

#include <charconv>
#include <string>

namespace vx::com {
namespace {

bool IsArrayType(VARTYPE type)
{
    // VT_VARIANT counts as an element although it is no scalar type, so as a target VT_ARRAY |
    // VT_VARIANT gives DISP_E_TYPEMISMATCH while VT_VARIANT alone gives DISP_E_BADVARTYPE.
    if ((type & VT_BYREF) != 0 || (type & VT_ARRAY) == 0) return false;
    const VARTYPE element = static_cast<VARTYPE>(type & VT_TYPEMASK);
    return IsScalarType(element) || element == VT_VARIANT;
}

[[nodiscard]] HRESULT ToObject(const Variant& value, VARTYPE type, Variant& out)
{
    Variant (*make)(ComPtr<IUnknownBase>) = type == VT_DISPATCH ? &Variant::FromDispatch : &Variant::FromUnknown;
    if (value.vt() == VT_EMPTY) {
        out = make(nullptr);
        return S_OK;
    }
    if (value.vt() != VT_DISPATCH && value.vt() != VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
    const ComPtr<IUnknownBase>& object = value.object();
    if (!object) {
        out = make(nullptr);
        return S_OK;
    }
    void* face = nullptr;
    const HRESULT hr = object->QueryInterface(type == VT_DISPATCH ? kIID_IDispatch : kIID_IUnknown, &face);
    if (Failed(hr)) return hr;
    if (face == nullptr) return E_NOINTERFACE;
    // Adopt takes over the reference that QueryInterface added; a second AddRef would leak the
    // object.
    out = make(ComPtr<IUnknownBase>::Adopt(static_cast<IUnknownBase*>(face)));
    return S_OK;
}

// The shortest text that reads back as the same float.
std::wstring FloatToText(float value)
{
    // The shortest form of a float is brief, -1.1754944e-38 has 14 characters, so 32 are enough.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return L"0";
    return std::wstring(buffer, end);
}

[[nodiscard]] HRESULT ToText(const Variant& value, Variant& out)
{
    // These types must not reach the integer formatting below: an empty value would otherwise
    // print as a number, and a real would lose its fraction.
    switch (value.vt()) {
    case VT_EMPTY: out = Variant::FromText(Bstr(L"")); return S_OK;
    case VT_R4: out = Variant::FromText(FloatToText(value.r4())); return S_OK;
    case VT_R8: out = Variant::FromText(DoubleToText(value.r8())); return S_OK;
    case VT_DATE: return DISP_E_TYPEMISMATCH;
    default: break;
    }
    VariantNumber number;
    if (!NumberOfValue(value, number)) return DISP_E_TYPEMISMATCH;
    const bool isSigned = number.kind == VariantNumber::Kind::Signed;
    out = Variant::FromText(isSigned ? Format(L"%lld", number.signedValue) : Format(L"%llu", number.unsignedValue));
    return S_OK;
}

// "true" or "false" without regard to case, blanks around allowed.
bool ReadTruthWord(std::wstring_view text, bool& value)
{
    text = TrimBlanks(text);
    if (EqualNoCase(text, L"true")) value = true;
    else if (EqualNoCase(text, L"false")) value = false;
    else return false;
    return true;
}

[[nodiscard]] HRESULT TextToNumberType(const Bstr& text, VARTYPE type, Variant& out)
{
    bool truth = false;
    // The words are tried first; a text such as "5" is neither, so it goes on to the number path
    // and becomes true there.
    if (type == VT_BOOL && ReadTruthWord(text.View(), truth)) {
        out = Variant::FromBool(truth);
        return S_OK;
    }
    if (type == VT_DATE) return DISP_E_TYPEMISMATCH;
    VariantNumber number;
    const HRESULT hr = ReadNumberText(text.View(), number);
    if (Failed(hr)) return hr;
    return NumberToVariant(number, type, out);
}

[[nodiscard]] HRESULT ToNumberType(const Variant& value, VARTYPE type, Variant& out)
{
    if (value.vt() == VT_BSTR) return TextToNumberType(value.text(), type, out);
    VariantNumber number;
    if (!NumberOfValue(value, number)) return DISP_E_TYPEMISMATCH;
    return NumberToVariant(number, type, out);
}

[[nodiscard]] HRESULT Convert(const Variant& value, VARTYPE type, Variant& out)
{
    // This test comes before the refusals below, so VT_NULL to VT_NULL, or an array to its own
    // type, succeeds as a copy.
    if (value.vt() == type) {
        out = value;
        return S_OK;
    }
    if (type == VT_EMPTY || type == VT_NULL || type == VT_ERROR || IsArrayType(type)) return DISP_E_TYPEMISMATCH;
    if (!IsScalarType(type)) return DISP_E_BADVARTYPE;
    // Checked after the target, so an unsupported target gives DISP_E_BADVARTYPE even for a
    // VT_NULL source.
    if (value.vt() == VT_NULL) return DISP_E_TYPEMISMATCH;
    switch (type) {
    case VT_DISPATCH:
    case VT_UNKNOWN: return ToObject(value, type, out);
    case VT_BSTR: return ToText(value, out);
    default: return ToNumberType(value, type, out);
    }
}

} // namespace

HRESULT ChangeType(const Variant& source, VARTYPE type, Variant& out)
{
    // Working in locals lets out be the source itself: it is read in full before out is assigned.
    Variant value;
    HRESULT hr = source.ReadValue(value);
    if (Failed(hr)) return hr;
    Variant result;
    hr = Convert(value, type, result);
    if (Succeeded(hr)) out = std::move(result);
    return hr;
}

} // namespace vx::com
