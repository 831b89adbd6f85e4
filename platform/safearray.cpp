/*
 * Keeps the elements of an array of any number of dimensions in one flat vector of Variant,
 * whatever the element type. Create checks type, bounds and total size before it allocates;
 * GetElement and PutElement then turn their indexes into a vector position through FindElement.
 * The lock count governs lifetime: Destroy refuses a locked array, while SafeArrayDeleter leaves
 * the deletion to the Unlock that brings the count to zero.
 */
#include "platform/safearray.h"

#include "platform/changetype.h"

#include <limits>
#include <new>

namespace vx::com {
namespace {

// More locks than this point to a holder that never unlocks.
constexpr std::uint32_t kMaxLocks = 0xFFFF;

// Computes the last index in 64 bits, since the sum can leave the 32-bit range. An empty dimension
// ends one below its lower bound, so count 0 at lower bound -2147483648 is refused.
bool BoundFits(const SafeArrayBound& bound)
{
    const std::int64_t last = std::int64_t{bound.lowerBound} + bound.count - 1;
    return last >= std::numeric_limits<std::int32_t>::min() && last <= std::numeric_limits<std::int32_t>::max();
}

// The number of elements, or nothing when it cannot be held in memory.
bool CountElements(std::span<const SafeArrayBound> bounds, std::size_t& total)
{
    total = 1;
    for (const SafeArrayBound& bound : bounds) {
        // Dividing the limit keeps the test itself from overflowing. A zero count must skip the
        // division; the total is 0 from then on.
        if (bound.count != 0 && total > std::numeric_limits<std::size_t>::max() / sizeof(Variant) / bound.count) return false;
        total *= bound.count;
    }
    return true;
}

Variant ZeroOf(VARTYPE type)
{
    switch (type) {
    case VT_I1: return Variant::FromI1(0);
    case VT_I2: return Variant::FromI2(0);
    case VT_I4: return Variant::FromI4(0);
    case VT_I8: return Variant::FromI8(0);
    case VT_INT: return Variant::FromInt(0);
    case VT_UI1: return Variant::FromUI1(0);
    case VT_UI2: return Variant::FromUI2(0);
    case VT_UI4: return Variant::FromUI4(0);
    case VT_UI8: return Variant::FromUI8(0);
    case VT_UINT: return Variant::FromUInt(0);
    case VT_R4: return Variant::FromR4(0.0f);
    case VT_R8: return Variant::FromR8(0.0);
    case VT_DATE: return Variant::FromDate(0.0);
    case VT_BOOL: return Variant::FromBool(false);
    case VT_BSTR: return Variant::FromText(Bstr());
    case VT_ERROR: return Variant::FromError(S_OK);
    case VT_DISPATCH: return Variant::FromDispatch(nullptr);
    case VT_UNKNOWN: return Variant::FromUnknown(nullptr);
    // Elements of a VT_VARIANT array start here, as empty variants.
    default: return Variant();
    }
}

} // namespace

void SafeArrayDeleter::operator()(SafeArray* array) const noexcept
{
    if (array == nullptr) return;
    // A holder may still be reading, so the array outlives its owner until the last Unlock.
    if (array->lockCount_ > 0) {
        array->destroyAtUnlock_ = true;
        return;
    }
    delete array;
}

SafeArray::SafeArray(VARTYPE elementType, std::span<const SafeArrayBound> bounds, std::size_t elementCount)
    : elementType_(elementType), bounds_(bounds.begin(), bounds.end()), elements_(elementCount, ZeroOf(elementType))
{
}

SafeArray::SafeArray(const SafeArray& other)
    : elementType_(other.elementType_), bounds_(other.bounds_), elements_(other.elements_)
{
}

HRESULT SafeArray::Create(VARTYPE elementType, std::span<const SafeArrayBound> bounds, SafeArrayPtr& out)
{
    if (!IsScalarType(elementType) && elementType != VT_VARIANT) return DISP_E_BADVARTYPE;
    // Without bounds the product would stay 1 and give an array of one element but no dimension.
    if (bounds.empty()) return E_INVALIDARG;
    for (const SafeArrayBound& bound : bounds) {
        if (!BoundFits(bound)) return E_INVALIDARG;
    }
    std::size_t total = 0;
    if (!CountElements(bounds, total)) return E_OUTOFMEMORY;
    try {
        // The array is built before reset runs, so a failed allocation leaves out with what it
        // held.
        out.reset(new SafeArray(elementType, bounds, total));
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

HRESULT SafeArray::Destroy(SafeArray* array)
{
    if (array == nullptr) return S_OK;
    if (array->lockCount_ > 0) return DISP_E_ARRAYISLOCKED;
    // An array owned by a SafeArrayPtr must be released from it first, or it would be deleted
    // twice.
    delete array;
    return S_OK;
}

SafeArrayPtr SafeArray::Clone() const
{
    return SafeArrayPtr(new SafeArray(*this));
}

HRESULT SafeArray::GetBound(std::uint32_t dimension, SafeArrayBound& out) const
{
    if (dimension < 1 || dimension > bounds_.size()) return DISP_E_BADINDEX;
    out = bounds_[dimension - 1];
    return S_OK;
}

HRESULT SafeArray::GetLBound(std::uint32_t dimension, std::int32_t& out) const
{
    SafeArrayBound bound;
    const HRESULT hr = GetBound(dimension, bound);
    if (Succeeded(hr)) out = bound.lowerBound;
    return hr;
}

HRESULT SafeArray::GetUBound(std::uint32_t dimension, std::int32_t& out) const
{
    SafeArrayBound bound;
    const HRESULT hr = GetBound(dimension, bound);
    // Lower bound 5 with count 3 gives 7, with count 0 gives 4. BoundFits has ensured that the
    // result fits the cast.
    if (Succeeded(hr)) out = static_cast<std::int32_t>(std::int64_t{bound.lowerBound} + bound.count - 1);
    return hr;
}

HRESULT SafeArray::Lock()
{
    if (lockCount_ >= kMaxLocks) return E_UNEXPECTED;
    ++lockCount_;
    return S_OK;
}

HRESULT SafeArray::Unlock()
{
    if (lockCount_ == 0) return E_UNEXPECTED;
    // The object may be gone after this line, so no member may be touched below it.
    if (--lockCount_ == 0 && destroyAtUnlock_) delete this;
    return S_OK;
}

// Sums each offset times the product of the earlier counts. With counts 3 and 4 and lower bounds 1
// and 0, indexes (2, 3) give 1 * 1 + 3 * 3 = 10. On failure position may hold a partial sum, so
// callers use it only on success.
HRESULT SafeArray::FindElement(std::span<const std::int32_t> indexes, std::size_t& position) const
{
    if (indexes.size() != bounds_.size()) return E_INVALIDARG;
    position = 0;
    std::size_t stride = 1;
    for (std::size_t d = 0; d < bounds_.size(); ++d) {
        const std::int64_t offset = std::int64_t{indexes[d]} - bounds_[d].lowerBound;
        // An empty dimension rejects every index here, as no offset is below 0 and none is less
        // than its count.
        if (offset < 0 || offset >= std::int64_t{bounds_[d].count}) return DISP_E_BADINDEX;
        position += static_cast<std::size_t>(offset) * stride;
        stride *= bounds_[d].count;
    }
    return S_OK;
}

HRESULT SafeArray::GetElement(std::span<const std::int32_t> indexes, Variant& out) const
{
    std::size_t position = 0;
    const HRESULT hr = FindElement(indexes, position);
    if (Succeeded(hr)) out = elements_[position];
    return hr;
}

HRESULT SafeArray::PutElement(std::span<const std::int32_t> indexes, const Variant& value)
{
    std::size_t position = 0;
    HRESULT hr = FindElement(indexes, position);
    if (Failed(hr)) return hr;
    if (elementType_ == VT_VARIANT) {
        elements_[position] = value;
        return S_OK;
    }
    // Converting into a local keeps the old element when ChangeType fails.
    Variant converted;
    hr = ChangeType(value, elementType_, converted);
    if (Succeeded(hr)) elements_[position] = std::move(converted);
    return hr;
}

} // namespace vx::com
