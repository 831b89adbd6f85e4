/*
 * Builds the refusal of a request, with the same code in hr and in the text; the result and the
 * source keep their defaults.
 */
#include "platform/wiremessage.h"

#include "platform/vxerrorelement.h"

namespace vx::com {

WireReply MalformedRequestReply(std::optional<std::int64_t> id, std::wstring_view fault)
{
    WireReply reply;
    reply.id = id;
    reply.hr = E_INVALIDARG;
    reply.description = Bstr(VXErrorElement(std::wstring(L"Malformed request: ").append(fault), E_INVALIDARG));
    return reply;
}

} // namespace vx::com
