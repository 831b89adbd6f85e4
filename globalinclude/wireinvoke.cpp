/*
 * Runs one request as a dispatch call on its target and packs the outcome into a reply under the
 * request's id.
 */
#include "globalinclude/wireinvoke.h"

#include "globalinclude/dispatchinvoke.h"
#include "platform/dispatch.h"
#include "platform/vxerrorelement.h"

#include <cstdint>
#include <utility>

namespace {

using vx::com::MemberKind;
using vx::com::WireInvokeKind;
using vx::com::WireReply;

MemberKind MemberKindOf(WireInvokeKind invoke)
{
    switch (invoke) {
    case WireInvokeKind::Get: return MemberKind::PropGet;
    case WireInvokeKind::Put: return MemberKind::PropPut;
    case WireInvokeKind::Method: break;
    }
    // Method leaves the switch by break, so a value outside the enumerators is called as a method
    // too.
    return MemberKind::Method;
}

void TakeFailure(WireReply& reply, vx::com::InvokeResult& result)
{
    // A failure may come without error info; description and source then keep their initial values
    // and the code in hr has to speak alone.
    if (result.errorInfo) {
        reply.description = result.errorInfo->GetDescription();
        reply.source = result.errorInfo->GetSource();
    }
    if (result.argErr) reply.argErr = static_cast<std::int32_t>(*result.argErr);
}

} // namespace

WireReply ServeWireInvoke(const vx::com::WireRequest& request)
{
    WireReply reply;
    reply.id = request.id;
    const vx::com::ComPtr<vx::com::IDispatchBase> face = vx::com::QueryDispatch(*request.target);
    if (!face) {
        reply.hr = E_NOINTERFACE;
        // No call was made, so no error info exists and the text is derived from the code itself.
        reply.description = vx::com::Bstr(vx::com::SystemErrorElement(E_NOINTERFACE));
        return reply;
    }
    vx::com::InvokeResult result = InvokeDispatch(*face, request.member, MemberKindOf(request.invoke), request.args);
    reply.hr = result.hr;
    // On failure, whatever the call left in result.result and result.outs is not passed on.
    if (Failed(result.hr)) {
        TakeFailure(reply, result);
    } else {
        reply.result = std::move(result.result);
        reply.outs = std::move(result.outs);
    }
    return reply;
}
