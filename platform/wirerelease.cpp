/*
 * Asks the table for a fault before releasing, so that a handle not held is named in the refusal
 * and no count changes.
 */
#include "platform/wirerelease.h"

namespace vx::com {

WireReply ServeWireRelease(const WireRequest& request, WireHandleTable& handles)
{
    const std::wstring fault = handles.HandleFault(request.object);
    if (!fault.empty() || Failed(handles.Release(request.object))) {
        return MalformedRequestReply(request.id, L"release: " + fault);
    }
    WireReply reply;
    reply.id = request.id;
    return reply;
}

} // namespace vx::com
