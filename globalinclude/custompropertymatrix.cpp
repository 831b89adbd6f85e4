/*
 * Converts custom properties between a name and value map and a two-row array of VARIANT. Both
 * directions fill a local result and move it to the caller only after the last element went
 * through. Writing reports by HRESULT, while reading raises through the record at the first
 * element that fails.
 */
#include "globalinclude/custompropertymatrix.h"

#include "globalinclude/safearrayaccessor.h"
#include "globalinclude/safearrayelement.h"
#include "globalinclude/variantutil.h"

#include <cstdint>

namespace com = vx::com;

namespace {

constexpr const wchar_t* kNotTwoRows = L"Properties Matrix x-first dimension must be 2";

com::Bstr ReadTextElement(VXComException& record, const com::SafeArray& matrix, std::int32_t row, std::int32_t column)
{
    com::Variant element;
    RaiseOnFailure(record, SafeArrayGetElementAsVariant(matrix, {row, column}, element));
    com::Bstr text;
    RaiseOnFailure(record, VariantToBSTR(element, text));
    return text;
}

} // namespace

HRESULT CreateCustomPropertyMatrix(const StringPairMap& properties, com::SafeArrayPtr& out)
{
    com::SafeArrayPtr matrix;
    const auto count = static_cast<std::uint32_t>(properties.size());
    HRESULT hr = com::SafeArray::Create(com::VT_VARIANT, {{2, 1}, {count, 1}}, matrix);
    for (std::uint32_t k = 0; k < count && Succeeded(hr); ++k) {
        const StringPair& pair = properties[k];
        // The map counts from 0 and the array from 1, so property 0 goes to elements (1, 1) and
        // (2, 1).
        const auto column = static_cast<std::int32_t>(k + 1);
        hr = matrix->PutElement({1, column}, com::Variant::FromText(com::Bstr(pair.name.c_str())));
        if (Succeeded(hr)) hr = matrix->PutElement({2, column}, com::Variant::FromText(com::Bstr(pair.value.c_str())));
    }
    if (Succeeded(hr)) out = std::move(matrix);
    return hr;
}

void ReadCustomPropertyMatrix(VXComException& record, com::SafeArray* matrix, StringPairMap& out)
{
    // Null is tested before the accessor sees the matrix, so it gets the same text as a wrong row
    // count.
    if (matrix == nullptr) ThrowVXComException(record, E_FAIL, kNotTwoRows);
    SafeArrayAccessor accessor;
    RaiseOnFailure(record, accessor.AttachMatrix(matrix, false));
    if (accessor.rows != 2) ThrowVXComException(record, E_FAIL, kNotTwoRows);
    StringPairMap properties;
    for (std::int32_t j = 0; j < accessor.columns; ++j) {
        // With a column lower bound of 5 and three columns, j runs from 0 to 2 and columns 5, 6
        // and 7 are read.
        const std::int32_t column = accessor.columnLowerBound + j;
        const com::Bstr name = ReadTextElement(record, *matrix, accessor.rowLowerBound, column);
        const com::Bstr value = ReadTextElement(record, *matrix, accessor.rowLowerBound + 1, column);
        properties.SetAt(name.Get(), value.Get());
    }
    out = std::move(properties);
}
