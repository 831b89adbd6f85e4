/*
 * Runs a call in three stages, lookup, binding and the member's thunk, and returns at the first
 * failure with its code in the reply. Outputs lie parallel to the parameters, one slot each, and
 * are moved into the reply only after success.
 */
#include "platform/invokebyname.h"

#include "platform/dispatchbind.h"
#include "platform/dispatchlookup.h"

#include <utility>

namespace vx::com {
namespace {

void CollectOutputs(std::span<const DispatchParam> params, std::span<Variant> outputs, InvokeResult& reply)
{
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (params[i].direction == ParamDirection::Retval) {
            reply.result = std::move(outputs[i]);
        } else if (params[i].direction == ParamDirection::Out) {
            // Input slots are skipped, so positions here differ from parameter positions: for In,
            // Out, Retval, Out this receives slots 1 and 3.
            reply.outs.push_back(std::move(outputs[i]));
        }
    }
}

} // namespace

InvokeResult InvokeByName(IDispatchBase& object, std::wstring_view name, MemberKind kind, std::span<const Variant> args)
{
    InvokeResult reply;
    const DispatchMember* member = nullptr;
    reply.hr = FindDispatchMember(object.GetDispatchTable(), name, kind, member);
    if (Failed(reply.hr)) return reply;

    const std::span<const DispatchParam> params = member->Params();
    BoundArguments bound;
    reply.hr = bound.Bind(params, args);
    if (Failed(reply.hr)) {
        reply.argErr = bound.FailedPosition();
        return reply;
    }

    std::vector<Variant> outputs(params.size());
    reply.memberCalled = true;
    reply.hr = member->thunk(object, params, bound.Inputs(), outputs);
    // Fetched before the result is examined, so info left by a successful member is dropped here.
    ComPtr<IErrorInfo> info = GetErrorInfo();
    if (Failed(reply.hr)) {
        reply.errorInfo = std::move(info);
    } else {
        CollectOutputs(params, outputs, reply);
    }
    return reply;
}

} // namespace vx::com
