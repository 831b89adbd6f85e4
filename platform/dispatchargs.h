#pragma once

#include "platform/bstr.h"
#include "platform/dispatch.h"
#include "platform/safearray.h"
#include "platform/unknown.h"
#include "platform/variant.h"
#include "platform/vartype.h"

#include <concepts>
#include <cstdint>
#include <utility>

// The C++ parameter types a dispatchable member may take, one holder per type:
// which declared parameters it stands for (Accepts), the argument it hands to
// the member (Get) and, for an [out] parameter, the value it leaves for the
// caller (Store). A type without a holder does not compile in a table.
namespace vx::com::detail {

constexpr bool IsIn(const DispatchParam& param) { return param.direction == ParamDirection::In; }
constexpr bool IsOut(const DispatchParam& param) { return param.direction != ParamDirection::In; }

template <class T>
struct ArgHolder;

// An [in] value was bound to the declared type before the call; it has nothing to store.
struct InArg {
    void Store(const DispatchParam&, Variant&) {}
};

template <>
struct ArgHolder<std::int32_t> : InArg {
    static constexpr bool Accepts(const DispatchParam& p)
    {
        return IsIn(p) && (p.type.code == ParamType::Long || p.type.code == ParamType::Int);
    }
    explicit ArgHolder(const Variant* in) : value(in->vt() == VT_INT ? in->intVal() : in->i4()) {}
    std::int32_t Get() const { return value; }
    std::int32_t value;
};

template <>
struct ArgHolder<VARIANT_BOOL> : InArg {
    static constexpr bool Accepts(const DispatchParam& p) { return IsIn(p) && p.type.code == ParamType::Bool; }
    explicit ArgHolder(const Variant* in) : value(in->boolVal()) {}
    VARIANT_BOOL Get() const { return value; }
    VARIANT_BOOL value;
};

template <>
struct ArgHolder<double> : InArg {
    static constexpr bool Accepts(const DispatchParam& p) { return IsIn(p) && p.type.code == ParamType::Double; }
    explicit ArgHolder(const Variant* in) : value(in->r8()) {}
    double Get() const { return value; }
    double value;
};

template <>
struct ArgHolder<const Bstr&> : InArg {
    static constexpr bool Accepts(const DispatchParam& p) { return IsIn(p) && p.type.code == ParamType::Bstr; }
    explicit ArgHolder(const Variant* in) : value(in->text()) {}
    const Bstr& Get() const { return value; }
    const Bstr& value;
};

// The caller's own value, by-reference chains included.
template <>
struct ArgHolder<const Variant&> : InArg {
    static constexpr bool Accepts(const DispatchParam& p) { return IsIn(p) && p.type.code == ParamType::Variant; }
    explicit ArgHolder(const Variant* in) : value(*in) {}
    const Variant& Get() const { return value; }
    const Variant& value;
};

// The caller's own array, whatever its element type and shape; null when absent.
template <>
struct ArgHolder<SafeArray*> : InArg {
    static constexpr bool Accepts(const DispatchParam& p) { return IsIn(p) && p.type.code == ParamType::VariantArray; }
    explicit ArgHolder(const Variant* in) : value(in->array()) {}
    SafeArray* Get() const { return value; }
    SafeArray* value;
};

template <class T>
concept DualInterface = std::derived_from<T, IUnknownBase> && requires { T::kIID; T::kName; };

template <class T>
constexpr bool NamesInterface(const DispatchParam& p)
{
    return p.type.code == ParamType::Interface && p.type.iid == &T::kIID;
}

// Bound as the interface that QueryInterface gave for T's id, or null.
template <DualInterface T>
struct ArgHolder<T*> : InArg {
    static constexpr bool Accepts(const DispatchParam& p) { return IsIn(p) && NamesInterface<T>(p); }
    explicit ArgHolder(const Variant* in) : value(static_cast<T*>(static_cast<void*>(in->object().Get()))) {}
    T* Get() const { return value; }
    T* value;
};

// [out] parameters: each place starts as the zero of its type.
struct OutArg {
    explicit OutArg(const Variant*) {}
};

template <>
struct ArgHolder<std::int32_t*> : OutArg {
    using OutArg::OutArg;
    static constexpr bool Accepts(const DispatchParam& p)
    {
        return IsOut(p) && (p.type.code == ParamType::Long || p.type.code == ParamType::Int);
    }
    std::int32_t* Get() { return &value; }
    void Store(const DispatchParam& p, Variant& out)
    {
        out = p.type.code == ParamType::Int ? Variant::FromInt(value) : Variant::FromI4(value);
    }
    std::int32_t value = 0;
};

template <>
struct ArgHolder<VARIANT_BOOL*> : OutArg {
    using OutArg::OutArg;
    static constexpr bool Accepts(const DispatchParam& p) { return IsOut(p) && p.type.code == ParamType::Bool; }
    VARIANT_BOOL* Get() { return &value; }
    void Store(const DispatchParam&, Variant& out) { out = Variant::FromBool(value != VARIANT_FALSE); }
    VARIANT_BOOL value = VARIANT_FALSE;
};

template <>
struct ArgHolder<double*> : OutArg {
    using OutArg::OutArg;
    static constexpr bool Accepts(const DispatchParam& p) { return IsOut(p) && p.type.code == ParamType::Double; }
    double* Get() { return &value; }
    void Store(const DispatchParam&, Variant& out) { out = Variant::FromR8(value); }
    double value = 0.0;
};

template <>
struct ArgHolder<Bstr*> : OutArg {
    using OutArg::OutArg;
    static constexpr bool Accepts(const DispatchParam& p) { return IsOut(p) && p.type.code == ParamType::Bstr; }
    Bstr* Get() { return &value; }
    void Store(const DispatchParam&, Variant& out) { out = Variant::FromText(std::move(value)); }
    Bstr value;
};

template <>
struct ArgHolder<Variant*> : OutArg {
    using OutArg::OutArg;
    static constexpr bool Accepts(const DispatchParam& p) { return IsOut(p) && p.type.code == ParamType::Variant; }
    Variant* Get() { return &value; }
    void Store(const DispatchParam&, Variant& out) { out = std::move(value); }
    Variant value;
};

// A new array that the caller owns.
template <>
struct ArgHolder<SafeArrayPtr*> : OutArg {
    using OutArg::OutArg;
    static constexpr bool Accepts(const DispatchParam& p) { return IsOut(p) && p.type.code == ParamType::VariantArray; }
    SafeArrayPtr* Get() { return &value; }
    void Store(const DispatchParam&, Variant& out) { out = Variant::FromArray(std::move(value)); }
    SafeArrayPtr value;
};

// The member hands out one reference, which goes to the caller; a member that
// throws after setting it still has it released.
template <DualInterface T>
struct ArgHolder<T**> : OutArg {
    using OutArg::OutArg;
    ArgHolder(const ArgHolder&) = delete;
    ArgHolder& operator=(const ArgHolder&) = delete;
    ~ArgHolder()
    {
        if (value != nullptr) value->Release();
    }
    static constexpr bool Accepts(const DispatchParam& p) { return IsOut(p) && NamesInterface<T>(p); }
    T** Get() { return &value; }
    void Store(const DispatchParam&, Variant& out)
    {
        out = Variant::FromDispatch(ComPtr<IUnknownBase>::Adopt(std::exchange(value, nullptr)));
    }
    T* value = nullptr;
};

} // namespace vx::com::detail
