#pragma once

#include "platform/bstr.h"
#include "platform/hresult.h"
#include "platform/unknown.h"
#include "platform/vartype.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace vx::com {

class SafeArray;

// Destroys an array now, or, while a holder still has it locked, at its last unlock,
// so that neither a leak nor a dangling holder can result.
struct SafeArrayDeleter {
    void operator()(SafeArray* array) const noexcept;
};
using SafeArrayPtr = std::unique_ptr<SafeArray, SafeArrayDeleter>;

// A loosely typed automation value. A value owns its text, its object reference
// and its array; a reference (VT_BYREF) points at storage that the caller keeps
// alive for as long as the variant and its copies exist.
class Variant {
public:
    Variant() = default;
    Variant(const Variant& other);
    Variant(Variant&& other) noexcept;
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&& other) noexcept;
    ~Variant() = default;

    static Variant Null();
    static Variant FromI1(std::int8_t value) { return Signed(VT_I1, value); }
    static Variant FromI2(std::int16_t value) { return Signed(VT_I2, value); }
    static Variant FromI4(std::int32_t value) { return Signed(VT_I4, value); }
    static Variant FromI8(std::int64_t value) { return Signed(VT_I8, value); }
    static Variant FromInt(std::int32_t value) { return Signed(VT_INT, value); }
    static Variant FromUI1(std::uint8_t value) { return Unsigned(VT_UI1, value); }
    static Variant FromUI2(std::uint16_t value) { return Unsigned(VT_UI2, value); }
    static Variant FromUI4(std::uint32_t value) { return Unsigned(VT_UI4, value); }
    static Variant FromUI8(std::uint64_t value) { return Unsigned(VT_UI8, value); }
    static Variant FromUInt(std::uint32_t value) { return Unsigned(VT_UINT, value); }
    static Variant FromR4(float value) { return Real(VT_R4, value); }
    static Variant FromR8(double value) { return Real(VT_R8, value); }
    static Variant FromDate(double value) { return Real(VT_DATE, value); }
    static Variant FromBool(bool value) { return Signed(VT_BOOL, value ? VARIANT_TRUE : VARIANT_FALSE); }
    static Variant FromText(Bstr text);
    static Variant FromError(HRESULT code) { return Signed(VT_ERROR, code); }
    // An optional argument that the caller left out.
    static Variant Missing() { return FromError(DISP_E_PARAMNOTFOUND); }
    static Variant FromDispatch(ComPtr<IUnknownBase> object) { return Object(VT_DISPATCH, std::move(object)); }
    static Variant FromUnknown(ComPtr<IUnknownBase> object) { return Object(VT_UNKNOWN, std::move(object)); }
    // The type is VT_ARRAY with the element type; a null array is taken as an
    // array of VARIANT that is absent, as automation peers may pass one.
    static Variant FromArray(SafeArrayPtr array);

    static Variant RefI1(std::int8_t* target) { return Reference(VT_I1, target); }
    static Variant RefI2(std::int16_t* target) { return Reference(VT_I2, target); }
    static Variant RefI4(std::int32_t* target) { return Reference(VT_I4, target); }
    static Variant RefI8(std::int64_t* target) { return Reference(VT_I8, target); }
    static Variant RefInt(std::int32_t* target) { return Reference(VT_INT, target); }
    static Variant RefUI1(std::uint8_t* target) { return Reference(VT_UI1, target); }
    static Variant RefUI2(std::uint16_t* target) { return Reference(VT_UI2, target); }
    static Variant RefUI4(std::uint32_t* target) { return Reference(VT_UI4, target); }
    static Variant RefUI8(std::uint64_t* target) { return Reference(VT_UI8, target); }
    static Variant RefUInt(std::uint32_t* target) { return Reference(VT_UINT, target); }
    static Variant RefR4(float* target) { return Reference(VT_R4, target); }
    static Variant RefR8(double* target) { return Reference(VT_R8, target); }
    static Variant RefDate(double* target) { return Reference(VT_DATE, target); }
    static Variant RefBool(VARIANT_BOOL* target) { return Reference(VT_BOOL, target); }
    static Variant RefText(Bstr* target) { return Reference(VT_BSTR, target); }
    static Variant RefError(HRESULT* target) { return Reference(VT_ERROR, target); }
    static Variant RefDispatch(ComPtr<IUnknownBase>* target) { return Reference(VT_DISPATCH, target); }
    static Variant RefUnknown(ComPtr<IUnknownBase>* target) { return Reference(VT_UNKNOWN, target); }
    static Variant RefVariant(Variant* target) { return Reference(VT_VARIANT, target); }

    // The full type, flags included.
    VARTYPE vt() const { return vt_; }
    // The type without the reference flag.
    VARTYPE BaseType() const { return static_cast<VARTYPE>(vt_ & ~VT_BYREF); }
    bool IsByRef() const { return (vt_ & VT_BYREF) != 0; }
    bool IsArray() const { return (vt_ & VT_ARRAY) != 0; }
    // A reference without a target.
    bool IsNullReference() const { return IsByRef() && scalar_.ref == nullptr; }

    // Readers of a value of exactly that type; another type throws std::logic_error.
    std::int8_t i1() const;
    std::int16_t i2() const;
    std::int32_t i4() const;
    std::int64_t i8() const;
    std::int32_t intVal() const;
    std::uint8_t ui1() const;
    std::uint16_t ui2() const;
    std::uint32_t ui4() const;
    std::uint64_t ui8() const;
    std::uint32_t uintVal() const;
    float r4() const;
    double r8() const;
    double date() const;
    VARIANT_BOOL boolVal() const;
    const Bstr& text() const;
    [[nodiscard]] HRESULT error() const;
    // The object of VT_DISPATCH or VT_UNKNOWN.
    const ComPtr<IUnknownBase>& object() const;
    // The array of a VT_ARRAY value; null for an absent array.
    SafeArray* array() const;
    // The target of VT_BYREF | VT_VARIANT.
    Variant* refVariant() const;

    // Follows references to variants to the last variant of the chain, which is
    // this one when it is no such reference. Null when the chain ends in a null
    // reference or runs in a circle.
    const Variant* Resolve() const;

    // The value this variant stands for, as a value of the base type: the chain
    // is followed and a reference to a value is read. E_POINTER when the chain
    // ends in a null reference or runs in a circle; out is unchanged on failure.
    [[nodiscard]] HRESULT ReadValue(Variant& out) const;

    // Makes the variant VT_EMPTY. An array that is locked is kept, with the
    // variant unchanged, and DISP_E_ARRAYISLOCKED returned.
    [[nodiscard]] HRESULT Clear();

private:
    union Scalar {
        std::int64_t s;
        std::uint64_t u;
        double r;
        void* ref;
    };

    static Variant Signed(VARTYPE type, std::int64_t value);
    static Variant Unsigned(VARTYPE type, std::uint64_t value);
    static Variant Real(VARTYPE type, double value);
    static Variant Object(VARTYPE type, ComPtr<IUnknownBase> object);
    static Variant Reference(VARTYPE type, void* target);

    void Expect(VARTYPE type) const;
    [[nodiscard]] HRESULT ReadReference(Variant& out) const;

    VARTYPE vt_ = VT_EMPTY;
    Scalar scalar_{0};
    Bstr text_;
    ComPtr<IUnknownBase> object_;
    SafeArrayPtr array_;
};

} // namespace vx::com
