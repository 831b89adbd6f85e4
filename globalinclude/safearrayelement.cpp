/*
 * Puts one list of element types in front of both reading and writing, so that both directions
 * accept the same arrays.
 */
#include "globalinclude/safearrayelement.h"

namespace com = vx::com;

namespace {

bool IsExchangedElementType(com::VARTYPE type)
{
    switch (type) {
    case com::VT_VARIANT:
    case com::VT_I2:
    case com::VT_I4:
    case com::VT_R4:
    case com::VT_R8:
    case com::VT_BSTR:
    case com::VT_DISPATCH:
    case com::VT_BOOL:
    case com::VT_UNKNOWN: return true;
    default: return false;
    }
}

} // namespace

HRESULT SafeArrayGetElementAsVariant(const com::SafeArray& array, std::span<const std::int32_t> indexes,
                                     com::Variant& out)
{
    // This refusal stands when the type test skips GetElement.
    HRESULT hr = E_INVALIDARG;
    if (IsExchangedElementType(array.ElementType())) hr = array.GetElement(indexes, out);
    // Covers a refused type and a failed read alike, so out does not keep a value from before the
    // call.
    if (Failed(hr)) out = com::Variant::FromError(hr);
    return hr;
}

HRESULT SafeArrayPutElementFromVariant(com::SafeArray& array, std::span<const std::int32_t> indexes,
                                       const com::Variant& value)
{
    // Refused before PutElement is reached, so the array is not touched.
    if (!IsExchangedElementType(array.ElementType())) return E_INVALIDARG;
    return array.PutElement(indexes, value);
}
