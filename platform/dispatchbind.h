#pragma once

#include "platform/dispatch.h"
#include "platform/hresult.h"
#include "platform/variant.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vx::com {

// The arguments of one call bound to a member's parameters, as the automation
// runtime binds them: the arguments stand for the [in] parameters in
// declaration order (for a put the new value comes last); typed parameters get
// the argument changed to their type (ChangeType); VARIANT parameters get the
// caller's value itself, by-reference chains included; SAFEARRAY parameters get
// the caller's array whatever its element type, shape or bounds, a null array
// included. A left-out optional VARIANT, or one passed as VT_ERROR
// DISP_E_PARAMNOTFOUND, arrives as that VT_ERROR.
//
// The bound values may point into args, which must outlive the object.
class BoundArguments {
public:
    BoundArguments() = default;
    BoundArguments(const BoundArguments&) = delete;
    BoundArguments& operator=(const BoundArguments&) = delete;

    // DISP_E_BADPARAMCOUNT for more arguments than [in] parameters;
    // DISP_E_PARAMNOTFOUND for a required one left out or passed as the
    // left-out marker; the failure of the
    // change of type, or DISP_E_TYPEMISMATCH for a value that is no array or an
    // object without the interface. FailedPosition then names the argument.
    [[nodiscard]] HRESULT Bind(std::span<const DispatchParam> params, std::span<const Variant> args);

    // One place per parameter; null for the [out] ones.
    std::span<const Variant* const> Inputs() const { return inputs_; }
    // 0-based, counted from the first argument.
    std::uint32_t FailedPosition() const { return failedPosition_; }

private:
    [[nodiscard]] HRESULT BindOne(const DispatchParam& param, const Variant& arg);
    [[nodiscard]] HRESULT Convert(const Variant& arg, VARTYPE type);
    [[nodiscard]] HRESULT BindInterface(const Variant& arg, const Guid& iid);
    const Variant* Keep(Variant value);

    std::vector<Variant> converted_;
    std::vector<const Variant*> inputs_;
    std::uint32_t failedPosition_ = 0;
};

} // namespace vx::com
