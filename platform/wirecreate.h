#pragma once

#include "platform/progidtable.h"
#include "platform/wiremessage.h"

namespace vx::com {

// Serves a create request: makes an object of the class registered under the
// request's ProgID and answers S_OK with its IDispatch face as the result, for
// the reply to hand to the client. A failure (REGDB_E_CLASSNOTREG for a ProgID
// no class has) carries the error info the creator left, or else one VXError
// element with the system's text for the code. The thread's error info is
// taken in both cases.
WireReply ServeWireCreate(const WireRequest& request, const ProgIdTable& classes);

} // namespace vx::com
