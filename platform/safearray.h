#pragma once

#include "platform/hresult.h"
#include "platform/variant.h"
#include "platform/vartype.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace vx::com {

// One dimension of an array: its element count and the index of its first element.
struct SafeArrayBound {
    std::uint32_t count = 0;
    std::int32_t lowerBound = 0;
};

// An automation array of one or more dimensions with lower bounds of the
// creator's choice. Holders lock it while they read it; a locked array cannot be
// destroyed. Indexes are given in dimension order, the first dimension first,
// and dimensions are numbered from 1.
class SafeArray {
public:
    // elementType is a scalar type or VT_VARIANT. Every element starts as the
    // zero of its type: 0, false, a null text, no object, VT_EMPTY.
    [[nodiscard]] static HRESULT Create(VARTYPE elementType, std::span<const SafeArrayBound> bounds, SafeArrayPtr& out);
    [[nodiscard]] static HRESULT Create(VARTYPE elementType, std::initializer_list<SafeArrayBound> bounds, SafeArrayPtr& out)
    {
        return Create(elementType, std::span<const SafeArrayBound>(bounds.begin(), bounds.size()), out);
    }

    // Refused with DISP_E_ARRAYISLOCKED while the array is locked; a null array is S_OK.
    [[nodiscard]] static HRESULT Destroy(SafeArray* array);

    // An unlocked copy with copies of every element.
    SafeArrayPtr Clone() const;

    VARTYPE ElementType() const { return elementType_; }
    std::uint32_t Dimensions() const { return static_cast<std::uint32_t>(bounds_.size()); }
    [[nodiscard]] HRESULT GetBound(std::uint32_t dimension, SafeArrayBound& out) const;
    [[nodiscard]] HRESULT GetLBound(std::uint32_t dimension, std::int32_t& out) const;
    // One below the lower bound for a dimension without elements.
    [[nodiscard]] HRESULT GetUBound(std::uint32_t dimension, std::int32_t& out) const;

    std::uint32_t LockCount() const { return lockCount_; }
    [[nodiscard]] HRESULT Lock();
    // E_UNEXPECTED when the array is not locked.
    [[nodiscard]] HRESULT Unlock();

    // The element as a value of the element type (for an array of VARIANT, the
    // variant itself). E_INVALIDARG for a wrong number of indexes, DISP_E_BADINDEX
    // for an index out of bounds; out is unchanged on failure.
    [[nodiscard]] HRESULT GetElement(std::span<const std::int32_t> indexes, Variant& out) const;
    [[nodiscard]] HRESULT GetElement(std::initializer_list<std::int32_t> indexes, Variant& out) const
    {
        return GetElement(std::span<const std::int32_t>(indexes.begin(), indexes.size()), out);
    }
    // An array of VARIANT stores a copy of the value; any other array stores the
    // value changed to the element type, failing as ChangeType does.
    [[nodiscard]] HRESULT PutElement(std::span<const std::int32_t> indexes, const Variant& value);
    [[nodiscard]] HRESULT PutElement(std::initializer_list<std::int32_t> indexes, const Variant& value)
    {
        return PutElement(std::span<const std::int32_t>(indexes.begin(), indexes.size()), value);
    }

private:
    friend struct SafeArrayDeleter;

    SafeArray(VARTYPE elementType, std::span<const SafeArrayBound> bounds, std::size_t elementCount);
    SafeArray(const SafeArray& other);
    SafeArray& operator=(const SafeArray&) = delete;
    ~SafeArray() = default;

    [[nodiscard]] HRESULT FindElement(std::span<const std::int32_t> indexes, std::size_t& position) const;

    VARTYPE elementType_;
    std::vector<SafeArrayBound> bounds_;
    std::vector<Variant> elements_;  // the first dimension varies fastest
    std::uint32_t lockCount_ = 0;
    bool destroyAtUnlock_ = false;
};

} // namespace vx::com
