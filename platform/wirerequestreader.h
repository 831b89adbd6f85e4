#pragma once

#include "platform/wirehandletable.h"
#include "platform/wiremessage.h"

#include <optional>
#include <string_view>

namespace vx::com {

// A request line read: the request, or else the reply that refuses the line.
struct WireReadResult {
    std::optional<WireRequest> request;
    WireReply refusal;
};

// Reads one request line (without its line feed):
//   {"id":N,"object":H,"member":"Name","invoke":"get"|"put"|"method","args":[...]}
//   {"id":N,"create":"ProgID"}
//   {"id":N,"release":H}
// Handles must be ones the client holds, in "object", "release" and in every
// object value among the arguments. Whatever is wrong with a line (no JSON, no
// id, a missing or unknown key, a value of the wrong form, a handle the client
// does not hold) gives an E_INVALIDARG refusal that names the fault; the
// refusal carries the line's id when it could be read. Nothing is thrown.
WireReadResult ReadWireRequest(std::string_view line, const WireHandleTable& handles);

} // namespace vx::com
