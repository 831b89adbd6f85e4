#pragma once

#include "platform/wiremessage.h"

// Serves an invoke request: calls the member by name on the request's object
// through InvokeDispatch, so no exception of the member leaves it. A success
// carries the result and the out values and no error fields; a failure
// carries the error info's description and source, and the position of an
// argument that could not be bound. An object without an IDispatch face
// answers E_NOINTERFACE.
vx::com::WireReply ServeWireInvoke(const vx::com::WireRequest& request);
