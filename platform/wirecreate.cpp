/*
 * Runs one creation from a cleared error state to a filled reply, which holds either the new
 * object or a description of the failure.
 */
#include "platform/wirecreate.h"

#include "platform/dispatch.h"
#include "platform/errorinfo.h"
#include "platform/vartype.h"
#include "platform/vxerrorelement.h"

namespace vx::com {

WireReply ServeWireCreate(const WireRequest& request, const ProgIdTable& classes)
{
    WireReply reply;
    reply.id = request.id;
    // An error left by earlier work on the thread would otherwise pass for this creation's own.
    SetErrorInfo(nullptr);
    void* face = nullptr;
    reply.hr = classes.CreateInstance(request.progId, nullptr, kIID_IDispatch, &face);
    const ComPtr<IErrorInfo> errorInfo = GetErrorInfo();
    if (Succeeded(reply.hr)) {
        // Takes over the reference that the creation returned, without adding one.
        auto object = ComPtr<IDispatchBase>::Adopt(static_cast<IDispatchBase*>(face));
        reply.result = Variant::FromDispatch(std::move(object));
        return reply;
    }
    if (errorInfo) {
        reply.description = errorInfo->GetDescription();
        reply.source = errorInfo->GetSource();
    } else {
        reply.description = Bstr(SystemErrorElement(reply.hr));
    }
    return reply;
}

} // namespace vx::com
