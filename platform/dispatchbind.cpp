/*
 * Binds arguments from left to right. Bind walks the parameters and BindOne decides whether an
 * argument is used in place or as a converted copy, which Keep stores in converted_. On success
 * each parameter adds exactly one pointer to inputs_, which keeps its places in step with the
 * parameters. Neither vector is cleared, so one object serves one Bind.
 */
#include "platform/dispatchbind.h"

#include "platform/changetype.h"

#include <algorithm>
#include <utility>

namespace vx::com {
namespace {

bool IsIn(const DispatchParam& param) { return param.direction == ParamDirection::In; }

// The marker a caller sends for an argument it leaves out in the middle.
bool IsMissing(const Variant& arg) { return arg.vt() == VT_ERROR && arg.error() == DISP_E_PARAMNOTFOUND; }

// BindOne handles the other parameter types itself, so the VT_EMPTY fallback is not reached from
// there.
VARTYPE ScalarType(ParamType type)
{
    switch (type) {
    case ParamType::Long: return VT_I4;
    case ParamType::Int: return VT_INT;
    case ParamType::Bstr: return VT_BSTR;
    case ParamType::Bool: return VT_BOOL;
    case ParamType::Double: return VT_R8;
    default: return VT_EMPTY;
    }
}

} // namespace

HRESULT BoundArguments::Bind(std::span<const DispatchParam> params, std::span<const Variant> args)
{
    // Every kept value must stay where it is while inputs_ points at it.
    converted_.reserve(params.size());
    inputs_.reserve(params.size());
    const auto inCount = static_cast<std::size_t>(std::count_if(params.begin(), params.end(), IsIn));
    if (args.size() > inCount) {
        // The first surplus argument: with two [in] parameters and four arguments this is 2.
        failedPosition_ = static_cast<std::uint32_t>(inCount);
        return DISP_E_BADPARAMCOUNT;
    }
    std::uint32_t position = 0;
    for (const DispatchParam& param : params) {
        if (!IsIn(param)) {
            // An [out] parameter takes a place but no argument, so position stays. For in, out, in
            // with arguments a and b, the places are a, null, b.
            inputs_.push_back(nullptr);
            continue;
        }
        failedPosition_ = position;
        const bool given = position < args.size() && !IsMissing(args[position]);
        HRESULT hr = S_OK;
        if (given) {
            hr = BindOne(param, args[position]);
        } else if (param.optional) {
            inputs_.push_back(Keep(Variant::Missing()));
        } else {
            hr = DISP_E_PARAMNOTFOUND;
        }
        if (Failed(hr)) return hr;
        ++position;
    }
    failedPosition_ = 0;
    return S_OK;
}

HRESULT BoundArguments::BindOne(const DispatchParam& param, const Variant& arg)
{
    switch (param.type.code) {
    case ParamType::Variant:
        inputs_.push_back(&arg);
        return S_OK;
    case ParamType::VariantArray: {
        // The array may sit behind references; the member gets the resolved value, still owned by
        // the caller.
        const Variant* value = arg.Resolve();
        if (value == nullptr) return E_POINTER;
        if (!value->IsArray()) return DISP_E_TYPEMISMATCH;
        inputs_.push_back(value);
        return S_OK;
    }
    case ParamType::Interface:
        return BindInterface(arg, *param.type.iid);
    default:
        return Convert(arg, ScalarType(param.type.code));
    }
}

HRESULT BoundArguments::Convert(const Variant& arg, VARTYPE type)
{
    Variant value;
    const HRESULT hr = ChangeType(arg, type, value);
    if (Failed(hr)) return hr;
    inputs_.push_back(Keep(std::move(value)));
    return S_OK;
}

HRESULT BoundArguments::BindInterface(const Variant& arg, const Guid& iid)
{
    Variant object;
    const HRESULT hr = ChangeType(arg, VT_DISPATCH, object);
    if (hr == E_NOINTERFACE) return DISP_E_TYPEMISMATCH;
    if (Failed(hr)) return hr;
    // A null object is a valid argument and reaches the member as a null pointer.
    if (!object.object()) {
        inputs_.push_back(Keep(std::move(object)));
        return S_OK;
    }
    void* face = nullptr;
    if (Failed(object.object()->QueryInterface(iid, &face)) || face == nullptr) return DISP_E_TYPEMISMATCH;
    // The argument holder casts this pointer back to the interface through void*, so it must be
    // the very address QueryInterface returned for iid. The kept value owns that reference until
    // the BoundArguments object goes.
    inputs_.push_back(Keep(Variant::FromDispatch(ComPtr<IUnknownBase>::Adopt(static_cast<IUnknownBase*>(face)))));
    return S_OK;
}

const Variant* BoundArguments::Keep(Variant value)
{
    // Must not reallocate, as inputs_ holds addresses of earlier elements. The reserve in Bind is
    // enough because a parameter keeps at most one value.
    converted_.push_back(std::move(value));
    return &converted_.back();
}

} // namespace vx::com
