#pragma once

#include "platform/unknown.h"
#include "platform/wirehandletable.h"
#include "platform/wiremessage.h"

#include <string>
#include <string_view>

namespace vx::com {

// The reply line (without its line feed):
//   success (hr 0 or another code that is no failure, S_FALSE as 1):
//     {"id":N,"hr":0,"result":V,"out":[V,...]}
//   failure:
//     {"id":N,"hr":-2147024809,"name":"E_INVALIDARG","description":"<VXError .../>","source":null}
//     and "argerr":P when the reply names an argument.
// The id is null when the request's could not be read. Every object among the
// result and out values is handed to the client (one client reference each).
// A success whose values the protocol cannot carry becomes a DISP_E_BADVARTYPE
// failure and hands out nothing.
std::string WriteWireReply(const WireReply& reply, WireHandleTable& handles);

// The line the server writes when it is ready; it hands out the application
// object, which as the first object handed out gets handle 1:
//   {"ready":true,"progid":"VXBXR.Application","object":1,"interface":"IBXRApplication"}
std::string WriteWireReady(WireHandleTable& handles, IUnknownBase& application, std::wstring_view progId);

} // namespace vx::com
