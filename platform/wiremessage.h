#pragma once

#include "platform/bstr.h"
#include "platform/hresult.h"
#include "platform/unknown.h"
#include "platform/variant.h"
#include "platform/wirehandletable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::com {

enum class WireRequestKind { Invoke, Create, Release };
enum class WireInvokeKind { Get, Put, Method };

// One request line of the automation protocol, read and checked.
struct WireRequest {
    std::int64_t id = 0;
    WireRequestKind kind = WireRequestKind::Invoke;
    // Invoke: the handle called and its object. Release: the handle dropped.
    WireHandle object = 0;
    ComPtr<IUnknownBase> target;
    // Invoke: the member as the client spelt it, the kind of call, the
    // arguments in declaration order (for a put the new value last).
    std::wstring member;
    WireInvokeKind invoke = WireInvokeKind::Method;
    std::vector<Variant> args;
    // Create: the ProgID asked for.
    std::wstring progId;
};

// One reply line. A success (hr not negative, S_FALSE included) carries the
// result and the out values; a failure carries the error info's description
// (the whole VXError text), its source and, for a failed argument binding,
// the 0-based position of the argument.
struct WireReply {
    // None when the request's id could not be read.
    std::optional<std::int64_t> id;
    HRESULT hr = S_OK;
    Variant result;
    std::vector<Variant> outs;
    Bstr description;
    Bstr source;
    std::optional<std::int32_t> argErr;
};

// The E_INVALIDARG reply to a request the protocol cannot serve; fault names
// what is wrong with it.
WireReply MalformedRequestReply(std::optional<std::int64_t> id, std::wstring_view fault);

} // namespace vx::com
