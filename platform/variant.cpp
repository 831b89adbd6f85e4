/*
 * Implements a tagged value whose type tag tells which member holds the payload: the scalar union,
 * the text, the object or the array. The factories set tag and payload together, and the typed
 * readers check the tag before they touch the payload. Reading through references takes two
 * stages: Resolve walks from variant to variant, then ReadReference copies the plain value found
 * at the end. Copies get their own array, while moves leave the source VT_EMPTY.
 */
#include "platform/variant.h"

#include "platform/safearray.h"

#include <stdexcept>

namespace vx::com {

// Compared with the whole tag, so a type with further flags, such as VT_ARRAY, is not taken for a
// link of a chain.
constexpr VARTYPE kVariantReference = VT_BYREF | VT_VARIANT;

// The array has a single owner and must be cloned. A reference copies only its address, so both
// variants then point at the same target.
Variant::Variant(const Variant& other)
    : vt_(other.vt_),
      scalar_(other.scalar_),
      text_(other.text_),
      object_(other.object_),
      array_(other.array_ ? other.array_->Clone() : nullptr)
{
}

Variant::Variant(Variant&& other) noexcept
    : vt_(std::exchange(other.vt_, VT_EMPTY)),
      scalar_(std::exchange(other.scalar_, Scalar{0})),
      text_(std::move(other.text_)),
      object_(std::move(other.object_)),
      array_(std::move(other.array_))
{
    // Clears the text explicitly, so that the VT_EMPTY source holds none whatever the move left
    // behind.
    other.text_.Clear();
}

Variant& Variant::operator=(const Variant& other)
{
    // The copy is finished before this variant changes, so an exception while copying leaves the
    // old value in place.
    Variant copy(other);
    return *this = std::move(copy);
}

Variant& Variant::operator=(Variant&& other) noexcept
{
    // Without this test a self-move would lose its text at other.text_.Clear().
    if (this == &other) return *this;
    vt_ = std::exchange(other.vt_, VT_EMPTY);
    scalar_ = std::exchange(other.scalar_, Scalar{0});
    text_ = std::move(other.text_);
    other.text_.Clear();
    object_ = std::move(other.object_);
    array_ = std::move(other.array_);
    return *this;
}

Variant Variant::Null()
{
    Variant v;
    v.vt_ = VT_NULL;
    return v;
}

Variant Variant::FromText(Bstr text)
{
    Variant v;
    v.vt_ = VT_BSTR;
    v.text_ = std::move(text);
    return v;
}

Variant Variant::FromArray(SafeArrayPtr array)
{
    Variant v;
    // The element type has to be read before the next statement moves the array away.
    v.vt_ = VT_ARRAY | (array ? array->ElementType() : VT_VARIANT);
    v.array_ = std::move(array);
    return v;
}

// Widens each signed type to 64 bits; the matching reader narrows it back without loss. FromI1(-5)
// stores -5 in scalar_.s and i1() casts it back. A reader must use the union member that its
// factory wrote.
Variant Variant::Signed(VARTYPE type, std::int64_t value)
{
    Variant v;
    v.vt_ = type;
    v.scalar_.s = value;
    return v;
}

Variant Variant::Unsigned(VARTYPE type, std::uint64_t value)
{
    Variant v;
    v.vt_ = type;
    v.scalar_.u = value;
    return v;
}

Variant Variant::Real(VARTYPE type, double value)
{
    Variant v;
    v.vt_ = type;
    v.scalar_.r = value;
    return v;
}

Variant Variant::Object(VARTYPE type, ComPtr<IUnknownBase> object)
{
    Variant v;
    v.vt_ = type;
    v.object_ = std::move(object);
    return v;
}

// The target's static type is lost in the void pointer, so the tag alone decides how ReadReference
// casts it back.
Variant Variant::Reference(VARTYPE type, void* target)
{
    Variant v;
    v.vt_ = VT_BYREF | type;
    v.scalar_.ref = target;
    return v;
}

// Compares flags too and converts nothing: a VT_BYREF | VT_I4 variant fails i4().
void Variant::Expect(VARTYPE type) const
{
    if (vt_ != type) throw std::logic_error("the variant holds a value of another type");
}

std::int8_t Variant::i1() const { Expect(VT_I1); return static_cast<std::int8_t>(scalar_.s); }
std::int16_t Variant::i2() const { Expect(VT_I2); return static_cast<std::int16_t>(scalar_.s); }
std::int32_t Variant::i4() const { Expect(VT_I4); return static_cast<std::int32_t>(scalar_.s); }
std::int64_t Variant::i8() const { Expect(VT_I8); return scalar_.s; }
std::int32_t Variant::intVal() const { Expect(VT_INT); return static_cast<std::int32_t>(scalar_.s); }
std::uint8_t Variant::ui1() const { Expect(VT_UI1); return static_cast<std::uint8_t>(scalar_.u); }
std::uint16_t Variant::ui2() const { Expect(VT_UI2); return static_cast<std::uint16_t>(scalar_.u); }
std::uint32_t Variant::ui4() const { Expect(VT_UI4); return static_cast<std::uint32_t>(scalar_.u); }
std::uint64_t Variant::ui8() const { Expect(VT_UI8); return scalar_.u; }
std::uint32_t Variant::uintVal() const { Expect(VT_UINT); return static_cast<std::uint32_t>(scalar_.u); }
float Variant::r4() const { Expect(VT_R4); return static_cast<float>(scalar_.r); }
double Variant::r8() const { Expect(VT_R8); return scalar_.r; }
double Variant::date() const { Expect(VT_DATE); return scalar_.r; }
VARIANT_BOOL Variant::boolVal() const { Expect(VT_BOOL); return static_cast<VARIANT_BOOL>(scalar_.s); }
const Bstr& Variant::text() const { Expect(VT_BSTR); return text_; }
HRESULT Variant::error() const { Expect(VT_ERROR); return static_cast<HRESULT>(scalar_.s); }

const ComPtr<IUnknownBase>& Variant::object() const
{
    // VT_DISPATCH passes at once; any other type has to be VT_UNKNOWN or Expect throws.
    if (vt_ != VT_DISPATCH) Expect(VT_UNKNOWN);
    return object_;
}

// The variant keeps ownership; the pointer must not be deleted by the caller or used after the
// variant gives up its array.
SafeArray* Variant::array() const
{
    if (!IsArray() || IsByRef()) throw std::logic_error("the variant holds no array");
    return array_.get();
}

Variant* Variant::refVariant() const
{
    Expect(kVariantReference);
    return static_cast<Variant*>(scalar_.ref);
}

const Variant* Variant::Resolve() const
{
    // Two walkers at different speeds meet only when the chain is a circle.
    const Variant* slow = this;
    const Variant* fast = this;
    for (;;) {
        for (int step = 0; step < 2; ++step) {
            if (fast->vt_ != kVariantReference) return fast;
            fast = static_cast<const Variant*>(fast->scalar_.ref);
            if (fast == nullptr) return nullptr;
        }
        // slow follows only links that fast has already checked, so it needs no test of type or
        // null. With A -> B -> A, the first round leaves slow on B and fast on A; after the second
        // both are on A and the circle is found.
        slow = static_cast<const Variant*>(slow->scalar_.ref);
        if (slow == fast) return nullptr;
    }
}

HRESULT Variant::ReadValue(Variant& out) const
{
    const Variant* last = Resolve();
    if (last == nullptr) return E_POINTER;
    if (!last->IsByRef()) {
        out = *last;
        return S_OK;
    }
    // Resolve has followed all plain references to variants, so what is left refers to another
    // type.
    return last->ReadReference(out);
}

// Takes a snapshot: later changes to the target do not show in out. An unsupported type returns
// before out is assigned.
HRESULT Variant::ReadReference(Variant& out) const
{
    const void* target = scalar_.ref;
    if (target == nullptr) return E_POINTER;
    switch (BaseType()) {
    case VT_I1: out = FromI1(*static_cast<const std::int8_t*>(target)); break;
    case VT_I2: out = FromI2(*static_cast<const std::int16_t*>(target)); break;
    case VT_I4: out = FromI4(*static_cast<const std::int32_t*>(target)); break;
    case VT_I8: out = FromI8(*static_cast<const std::int64_t*>(target)); break;
    case VT_INT: out = FromInt(*static_cast<const std::int32_t*>(target)); break;
    case VT_UI1: out = FromUI1(*static_cast<const std::uint8_t*>(target)); break;
    case VT_UI2: out = FromUI2(*static_cast<const std::uint16_t*>(target)); break;
    case VT_UI4: out = FromUI4(*static_cast<const std::uint32_t*>(target)); break;
    case VT_UI8: out = FromUI8(*static_cast<const std::uint64_t*>(target)); break;
    case VT_UINT: out = FromUInt(*static_cast<const std::uint32_t*>(target)); break;
    case VT_R4: out = FromR4(*static_cast<const float*>(target)); break;
    case VT_R8: out = FromR8(*static_cast<const double*>(target)); break;
    case VT_DATE: out = FromDate(*static_cast<const double*>(target)); break;
    // Goes through Signed instead of FromBool to keep the stored number as it is: a 1 stays 1 and
    // is not turned into VARIANT_TRUE.
    case VT_BOOL: out = Signed(VT_BOOL, *static_cast<const VARIANT_BOOL*>(target)); break;
    case VT_BSTR: out = FromText(*static_cast<const Bstr*>(target)); break;
    case VT_ERROR: out = FromError(*static_cast<const HRESULT*>(target)); break;
    case VT_DISPATCH:
    case VT_UNKNOWN: out = Object(BaseType(), *static_cast<const ComPtr<IUnknownBase>*>(target)); break;
    default: return DISP_E_BADVARTYPE;
    }
    return S_OK;
}

HRESULT Variant::Clear()
{
    // Has to come before the assignment, which would hand the array to its deleter. Clearing a
    // reference drops only the address and leaves the target alone.
    if (array_ && array_->LockCount() > 0) return DISP_E_ARRAYISLOCKED;
    *this = Variant();
    return S_OK;
}

} // namespace vx::com
