#pragma once

#include "platform/dispatch.h"
#include "platform/errorinfo.h"
#include "platform/hresult.h"
#include "platform/unknown.h"
#include "platform/variant.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vx::com {

struct InvokeResult {
    // The member's own result as it returned it (S_FALSE stays 1), or the
    // failure of finding the member or binding its arguments.
    HRESULT hr = S_OK;
    // The [out, retval] value; VT_EMPTY for a member without one and after a failure.
    Variant result;
    // The other [out] values in parameter order; none after a failure.
    std::vector<Variant> outs;
    // The 0-based position of the argument that could not be bound.
    std::optional<std::uint32_t> argErr;
    // Whether the member ran: a failure before it is one of lookup or binding.
    bool memberCalled = false;
    // The thread's error info after a failed member; a success carries none.
    ComPtr<IErrorInfo> errorInfo;
};

// Calls the member of the object's table with that name and kind. The
// thread's error info is taken after every call, so nothing of one call is
// left for the next. An exception from the member passes out unchanged; callers
// go through the boundary that catches it (InvokeDispatch).
[[nodiscard]] InvokeResult InvokeByName(IDispatchBase& object, std::wstring_view name, MemberKind kind,
                                        std::span<const Variant> args);

} // namespace vx::com
