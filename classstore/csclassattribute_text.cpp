/*
 * Turns attribute texts into booleans, doubles and variants. ConvertTextToVariant deals with empty
 * texts itself and leaves the rest to ConvertNonEmpty, which uses the two parsers and throws where
 * no value can be given.
 */
#include "classstore/csclassattribute_text.h"

#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxcomexception.h"
#include "platform/nocase.h"
#include "platform/numbers.h"

#include <limits>
#include <string_view>

HRESULT ParseBoolText(const wchar_t* text, bool& out)
{
    // A string view must not be built from a null pointer. An empty text needs no test, as it
    // matches no word; on failure out keeps its old value.
    if (text == nullptr) return E_FAIL;
    const std::wstring_view word(text);
    constexpr std::wstring_view trueWords[] = {L"1", L"true", L"yes", L"on"};
    constexpr std::wstring_view falseWords[] = {L"0", L"false", L"no", L"off"};
    for (std::wstring_view candidate : trueWords) {
        if (vx::EqualNoCase(word, candidate)) {
            out = true;
            return S_OK;
        }
    }
    for (std::wstring_view candidate : falseWords) {
        if (vx::EqualNoCase(word, candidate)) {
            out = false;
            return S_OK;
        }
    }
    return E_FAIL;
}

bool ParseLocaleDouble(const wchar_t* text, double& out)
{
    // Set first, so that both failing returns leave a NaN behind.
    out = std::numeric_limits<double>::quiet_NaN();
    if (IsEmptyText(text)) return false;
    const std::optional<vx::ParsedDouble> parsed = vx::ParseDouble(text);
    if (!parsed) return false;
    out = parsed->value;
    return true;
}

namespace {

using vx::com::Bstr;
using vx::com::Variant;

Variant ConvertNonEmpty(const wchar_t* text, vx::com::VARTYPE requested)
{
    VXComException record;
    switch (requested) {
    case vx::com::VT_I4: return Variant::FromI4(vx::ParseInt32(text).value_or(0));
    case vx::com::VT_R8:
    case vx::com::VT_DATE: {
        double value = 0.0;
        if (!ParseLocaleDouble(text, value)) return Variant::Null();
        return requested == vx::com::VT_R8 ? Variant::FromR8(value) : Variant::FromDate(value);
    }
    case vx::com::VT_BSTR: return Variant::FromText(Bstr(text));
    case vx::com::VT_BOOL: {
        bool value = false;
        const HRESULT hr = ParseBoolText(text, value);
        if (Failed(hr)) ThrowVXComException(record, hr, nullptr);
        return Variant::FromBool(value);
    }
    default: ThrowVXComException(record, E_FAIL, L"No defined XML format for given type");
    }
}

} // namespace

bool ConvertTextToVariant(vx::com::Variant& variant, const wchar_t* text, vx::com::VARTYPE requested)
{
    // Set before the conversion, so the variant holds VT_NULL if that throws.
    variant = vx::com::Variant::Null();
    const bool empty = IsEmptyText(text);
    // Returns before the type is looked at, so an empty text never throws, even for an unsupported
    // type.
    if (empty && requested != vx::com::VT_BSTR) return false;
    variant = ConvertNonEmpty(empty ? L"" : text, requested);
    // "abc" as VT_R8 became VT_NULL and gives false; as VT_I4 it became 0 and gives true.
    return variant.vt() == requested;
}
