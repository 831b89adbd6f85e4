/*
 * Turns loosely typed variants into plain C++ values. Each public function first lets Target
 * follow the chain of references and then chooses by the BaseType of what it finds. Booleans,
 * reals, texts and objects are read through ValueOf, which turns a failed read into an empty
 * optional; the remaining conversions go to the runtime's ChangeType. Text asked for as a boolean
 * or a real is the exception and has its own readers here. No result of one call affects the next.
 */
#include "globalinclude/variantutil.h"

#include "platform/changetype.h"
#include "platform/nocase.h"
#include "platform/numbers.h"

#include <optional>
#include <string_view>

using vx::com::Bstr;
using vx::com::ComPtr;
using vx::com::IUnknownBase;
using vx::com::VARTYPE;
using vx::com::Variant;
namespace com = vx::com;

namespace {

// The variant a chain of references leads to; a broken chain leads to no value.
const Variant& Target(const Variant& value)
{
    // Static because the function returns a reference: this object must outlive the call when
    // Resolve gives null.
    static const Variant kNoValue;
    const Variant* target = value.Resolve();
    return target != nullptr ? *target : kNoValue;
}

// The value of a resolved variant; a null reference reads as nothing.
std::optional<Variant> ValueOf(const Variant& target)
{
    Variant value;
    if (Failed(target.ReadValue(value))) return std::nullopt;
    return value;
}

ComPtr<IUnknownBase> ObjectOf(const Variant& target)
{
    const std::optional<Variant> value = ValueOf(target);
    return value ? value->object() : nullptr;
}

// Folds the types into a few categories so that callers compare with one constant: VT_UI1 and
// VT_INT both give VT_I4, and VT_R4 gives VT_R8.
VARTYPE CategoryOfType(VARTYPE type)
{
    switch (type) {
    case com::VT_EMPTY:
    case com::VT_NULL: return com::VT_NULL;
    case com::VT_I1:
    case com::VT_I2:
    case com::VT_I4:
    case com::VT_UI1:
    case com::VT_UI2:
    case com::VT_UI4:
    case com::VT_INT:
    case com::VT_UINT: return com::VT_I4;
    case com::VT_R4:
    case com::VT_R8: return com::VT_R8;
    case com::VT_DATE: return com::VT_DATE;
    case com::VT_BSTR: return com::VT_BSTR;
    case com::VT_BOOL: return com::VT_BOOL;
    case com::VT_DISPATCH:
    case com::VT_UNKNOWN: return com::VT_UNKNOWN;
    default: return com::VT_ERROR;
    }
}

// The truth words of automation arguments. Deliberately apart from the schema
// reader's, which also takes "t" and "f".
[[nodiscard]] HRESULT ReadTruthText(const Bstr& text, bool& out)
{
    if (text.IsNull()) return E_FAIL;
    const std::wstring_view word = text.View();
    // Only whole words match: "01", or a "1" with a space before it, falls through both tests to
    // E_FAIL, as does an empty text.
    if (word == L"1" || vx::EqualNoCase(word, L"true") || vx::EqualNoCase(word, L"yes") || vx::EqualNoCase(word, L"on")) {
        out = true;
        return S_OK;
    }
    if (word == L"0" || vx::EqualNoCase(word, L"false") || vx::EqualNoCase(word, L"no") || vx::EqualNoCase(word, L"off")) {
        out = false;
        return S_OK;
    }
    return E_FAIL;
}

Bstr TextOf(const Variant& target)
{
    const std::optional<Variant> value = ValueOf(target);
    return value ? value->text() : Bstr();
}

// Expects a VT_R4, VT_R8 or VT_DATE target, as VariantToDouble ensures; the default branch reads
// r8 without looking at the type.
double RealOf(const Variant& target)
{
    const std::optional<Variant> value = ValueOf(target);
    if (!value) return 0.0;
    switch (value->vt()) {
    case com::VT_R4: return value->r4();
    case com::VT_DATE: return value->date();
    default: return value->r8();
    }
}

// A text read as "%lf" reads it in the C locale.
[[nodiscard]] HRESULT ReadRealText(const Bstr& text, double& out)
{
    // Success without a value: out keeps what the caller put there, so it has to be initialised
    // before the call.
    if (text.IsEmpty()) return S_OK;
    const std::optional<vx::ParsedDouble> parsed = vx::ParseDouble(text.View());
    if (!parsed) return DISP_E_TYPEMISMATCH;
    out = parsed->value;
    return S_OK;
}

} // namespace

VARTYPE VariantCategory(const Variant& value)
{
    return CategoryOfType(Target(value).BaseType());
}

bool IsVariantGiven(const Variant& value)
{
    const Variant& target = Target(value);
    switch (target.BaseType()) {
    case com::VT_EMPTY:
    case com::VT_NULL:
    case com::VT_ERROR: return false;
    case com::VT_DISPATCH:
    // The type alone does not settle it, since an object variant may hold a null pointer.
    case com::VT_UNKNOWN: return static_cast<bool>(ObjectOf(target));
    default: return true;
    }
}

HRESULT VariantToBool(const Variant& value, bool& out, bool allowConversion)
{
    const Variant& target = Target(value);
    if (target.BaseType() == com::VT_BOOL) {
        const std::optional<Variant> flag = ValueOf(target);
        // Compared with VARIANT_FALSE rather than VARIANT_TRUE, so a client that stores 1 instead
        // of -1 still means true.
        out = flag && flag->boolVal() != com::VARIANT_FALSE;
        return S_OK;
    }
    if (!allowConversion) return DISP_E_TYPEMISMATCH;
    // Text is caught before ChangeType, so the words of ReadTruthText are the only ones that
    // count.
    if (target.BaseType() == com::VT_BSTR) return ReadTruthText(TextOf(target), out);
    Variant converted;
    const HRESULT hr = com::ChangeType(target, com::VT_BOOL, converted);
    if (Succeeded(hr)) out = converted.boolVal() != com::VARIANT_FALSE;
    return hr;
}

HRESULT VariantToLong(const Variant& value, std::int32_t& out, bool allowConversion)
{
    const Variant& target = Target(value);
    // The test is on the category, not the range: a VT_UI4 of 3000000000 passes it and then fails
    // in ChangeType with DISP_E_OVERFLOW.
    if (!allowConversion && CategoryOfType(target.BaseType()) != com::VT_I4) return DISP_E_TYPEMISMATCH;
    Variant converted;
    const HRESULT hr = com::ChangeType(target, com::VT_I4, converted);
    if (Succeeded(hr)) out = converted.i4();
    return hr;
}

HRESULT VariantToDouble(const Variant& value, double& out, bool allowConversion)
{
    const Variant& target = Target(value);
    switch (target.BaseType()) {
    case com::VT_R4:
    case com::VT_R8:
    case com::VT_DATE: out = RealOf(target); return S_OK;
    default: break;
    }
    if (!allowConversion) return DISP_E_TYPEMISMATCH;
    if (target.BaseType() == com::VT_BSTR) return ReadRealText(TextOf(target), out);
    Variant converted;
    const HRESULT hr = com::ChangeType(target, com::VT_R8, converted);
    if (Succeeded(hr)) out = converted.r8();
    return hr;
}

HRESULT VariantToBSTR(const Variant& value, Bstr& out)
{
    const Variant& target = Target(value);
    if (target.BaseType() != com::VT_BSTR) return DISP_E_TYPEMISMATCH;
    out = TextOf(target);
    return S_OK;
}

HRESULT VariantToDispatch(const Variant& value, ComPtr<IUnknownBase>& out)
{
    out = nullptr;
    const Variant& target = Target(value);
    switch (target.BaseType()) {
    case com::VT_EMPTY:
    case com::VT_NULL:
    case com::VT_ERROR: return S_OK;
    case com::VT_DISPATCH:
    case com::VT_UNKNOWN: break;
    default: return DISP_E_TYPEMISMATCH;
    }
    const ComPtr<IUnknownBase> object = ObjectOf(target);
    if (!object) return S_OK;
    void* face = nullptr;
    const HRESULT hr = object->QueryInterface(com::kIID_IDispatch, &face);
    if (Failed(hr)) return hr;
    // A success without a pointer becomes a failure, because S_OK with a null out already means
    // that there was no object.
    if (face == nullptr) return E_NOINTERFACE;
    // QueryInterface has already counted a reference for the caller; Adopt takes it over, so none
    // is added here.
    out = ComPtr<IUnknownBase>::Adopt(static_cast<IUnknownBase*>(face));
    return S_OK;
}
