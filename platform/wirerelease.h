#pragma once

#include "platform/wirehandletable.h"
#include "platform/wiremessage.h"

namespace vx::com {

// Serves a release request: drops one client reference on its handle and
// answers S_OK with an EMPTY result, or E_INVALIDARG naming a handle the
// client does not hold.
WireReply ServeWireRelease(const WireRequest& request, WireHandleTable& handles);

} // namespace vx::com
