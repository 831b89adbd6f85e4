#pragma once

#include "platform/dispatch.h"
#include "platform/hresult.h"

#include <string_view>

namespace vx::com {

// The entry for a member name, compared without regard to case (A-Z only), and
// a kind. DISP_E_UNKNOWNNAME when no member has the name, DISP_E_MEMBERNOTFOUND
// when the member has no entry of that kind (a put of a get-only property); out
// is null on failure.
[[nodiscard]] HRESULT FindDispatchMember(const DispatchTable& table, std::wstring_view name, MemberKind kind,
                                         const DispatchMember*& out);

} // namespace vx::com
