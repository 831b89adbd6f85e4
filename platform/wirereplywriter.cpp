/*
 * Turns replies into lines of JSON, choosing the failure or the success form by hr. Writing a
 * success also changes the handle table, since objects among its values are handed out as they are
 * written. A value that cannot be written undoes those hand-outs and sends the reply down the
 * failure path instead.
 */
#include "platform/wirereplywriter.h"

#include "platform/hresultname.h"
#include "platform/utf8.h"
#include "platform/vxerrorelement.h"
#include "platform/wirefault.h"
#include "platform/wirejsonline.h"
#include "platform/wirevaluewriter.h"

namespace vx::com {
namespace {

using nlohmann::ordered_json;

ordered_json IdJson(const WireReply& reply)
{
    // A missing id becomes null, which keeps it apart from a real id of 0.
    return reply.id ? ordered_json(*reply.id) : ordered_json(nullptr);
}

std::string FailureLine(const WireReply& reply)
{
    ordered_json line = {{"id", IdJson(reply)},
                         {"hr", reply.hr},
                         {"name", WideToUtf8(HResultName(reply.hr))},
                         {"description", TextJson(reply.description)},
                         {"source", TextJson(reply.source)}};
    // The test is for presence, so position 0 is written too.
    if (reply.argErr) line["argerr"] = *reply.argErr;
    return DumpWireLine(line);
}

std::string SuccessLine(const WireReply& reply, WireValueWriter& values)
{
    ordered_json line = {{"id", IdJson(reply)}, {"hr", reply.hr}};
    line["result"] = values.Write(reply.result);
    // Set before the loop, so that a reply without out values carries an empty list rather than no
    // key.
    line["out"] = ordered_json::array();
    for (const Variant& out : reply.outs) line["out"].push_back(values.Write(out));
    return DumpWireLine(line);
}

} // namespace

std::string WriteWireReply(const WireReply& reply, WireHandleTable& handles)
{
    if (Failed(reply.hr)) return FailureLine(reply);
    // Declared outside the try because the handler needs it to take the handles back.
    WireValueWriter values(handles);
    try {
        return SuccessLine(reply, values);
    } catch (const WireFault& fault) {
        // The client is never told of these handles and so could not release them; left in place,
        // they would hold their objects until the table is emptied.
        values.TakeBackHandles();
        WireReply failure;
        failure.id = reply.id;
        failure.hr = DISP_E_BADVARTYPE;
        const std::wstring text = L"The reply cannot carry its values: " + fault.Text();
        failure.description = Bstr(VXErrorElement(text, DISP_E_BADVARTYPE));
        return FailureLine(failure);
    }
}

std::string WriteWireReady(WireHandleTable& handles, IUnknownBase& application, std::wstring_view progId)
{
    const WireHandle handle = handles.HandOut(application);
    // HandOut stores the name with the handle, so it can be read only after that call.
    const std::wstring name = handles.InterfaceName(handle);
    const ordered_json line = {{"ready", true},
                               {"progid", WideToUtf8(progId)},
                               {"object", handle},
                               {"interface", name.empty() ? ordered_json(nullptr) : ordered_json(WideToUtf8(name))}};
    return DumpWireLine(line);
}

} // namespace vx::com
