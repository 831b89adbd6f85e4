#pragma once

#include "platform/hresult.h"
#include "support/threaderror.h"
#include "viewsunits/route.h"

#include <cstddef>
#include <string>

namespace vxtest {

// The segments of a route as one text: each name in angle brackets, so that
// blanks show, followed by "(index)" when it has an index and "[lhs|rhs]"
// when it has a condition. A null text shows as "~".
inline std::wstring DumpRoute(const CRoute& route)
{
    const auto text = [](const OwnedString& value) {
        return value.IsNull() ? std::wstring(L"~") : std::wstring(value.view());
    };
    std::wstring out;
    for (std::size_t i = 0; i < route.GetCount(); ++i) {
        const CRouteSegment& segment = route[i];
        out += L"<" + text(segment.name) + L">";
        if (!segment.index.IsNull()) out += L"(" + text(segment.index) + L")";
        if (!segment.lhs.IsNull() || !segment.rhs.IsNull()) {
            out += L"[" + text(segment.lhs) + L"|" + text(segment.rhs) + L"]";
        }
    }
    return out;
}

// "ok" for success, else the description the failure left on the thread.
inline std::wstring Outcome(HRESULT hr)
{
    if (hr == S_OK) return L"ok";
    if (hr != E_FAIL) return L"unexpected result";
    return ThreadErrorDescription();
}

} // namespace vxtest
