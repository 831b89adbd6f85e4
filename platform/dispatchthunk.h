#pragma once

#include "platform/dispatch.h"
#include "platform/dispatchargs.h"

#include <cstddef>
#include <span>
#include <tuple>
#include <utility>

// The one generic thunk: it adapts a member function pointer
// HRESULT (I::*)(args...) to DispatchThunk, so that no table writes a thunk of
// its own.
namespace vx::com::detail {

template <class M>
struct MemberSignature;

template <class I, class... Args>
struct MemberSignature<HRESULT (I::*)(Args...)> {
    using Interface = I;
    static constexpr std::size_t kArity = sizeof...(Args);

    // Whether the declared parameters describe exactly the C++ parameters.
    static constexpr bool Matches(std::span<const DispatchParam> params)
    {
        if (params.size() != sizeof...(Args)) return false;
        [[maybe_unused]] std::size_t i = 0;
        return (ArgHolder<Args>::Accepts(params[i++]) && ...);
    }

    template <auto Member, std::size_t... N>
    [[nodiscard]] static HRESULT Call(I& self, [[maybe_unused]] std::span<const DispatchParam> params,
                        [[maybe_unused]] std::span<const Variant* const> inputs,
                        [[maybe_unused]] std::span<Variant> outputs, std::index_sequence<N...>)
    {
        std::tuple<ArgHolder<Args>...> holders{inputs[N]...};
        const HRESULT hr = (self.*Member)(std::get<N>(holders).Get()...);
        (std::get<N>(holders).Store(params[N], outputs[N]), ...);
        return hr;
    }
};

// The table's object is the member's interface: GetDispatchTable is answered
// by that interface, so the object is one.
template <auto Member>
[[nodiscard]] HRESULT CallMember(IDispatchBase& object, std::span<const DispatchParam> params,
                                 std::span<const Variant* const> inputs, std::span<Variant> outputs)
{
    using Signature = MemberSignature<decltype(Member)>;
    using Interface = typename Signature::Interface;
    return Signature::template Call<Member>(static_cast<Interface&>(object), params, inputs, outputs,
                                            std::make_index_sequence<Signature::kArity>());
}

} // namespace vx::com::detail
