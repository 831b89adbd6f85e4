// Feeds arbitrary bytes as a request line to the automation protocol's codec.
// A line it reads is answered with its own arguments, and every argument is
// sent back once more: the second reply must be the first, byte for byte, so
// that nothing a value holds is lost or changed on the wire. A line it refuses
// must get an E_INVALIDARG reply. Every reply must be JSON.
#include "platform/unknown.h"
#include "platform/variant.h"
#include "platform/wirehandletable.h"
#include "platform/wiremessage.h"
#include "platform/wirereplywriter.h"
#include "platform/wirerequestreader.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace vx::com;

class FuzzObject : public RefCounted<IUnknownBase> {
public:
    HRESULT QueryInterface(const Guid& iid, void** out) override
    {
        if (out == nullptr) return E_POINTER;
        *out = nullptr;
        if (!(iid == kIID_IUnknown)) return E_NOINTERFACE;
        AddRef();
        *out = static_cast<IUnknownBase*>(this);
        return S_OK;
    }
};

class FuzzNamer : public WireInterfaceNamer {
public:
    std::wstring InterfaceName(IUnknownBase&) const override { return L"IFuzz"; }
};

void Require(bool condition)
{
    if (!condition) std::abort();
}

nlohmann::ordered_json ParsedReply(const std::string& line)
{
    nlohmann::ordered_json reply = nlohmann::ordered_json::parse(line, nullptr, false);
    Require(!reply.is_discarded() && reply.is_object());
    return reply;
}

std::string ReplyWith(const Variant& value, WireHandleTable& handles)
{
    WireReply reply;
    reply.id = 1;
    reply.result = value;
    return WriteWireReply(reply, handles);
}

// The value as the client gets it, sent back and answered again.
void RequireStableOnTheWire(const Variant& value, WireHandleTable& handles)
{
    const std::string first = ReplyWith(value, handles);
    const nlohmann::ordered_json reply = ParsedReply(first);
    if (reply["hr"] != 0) return;  // a value the protocol cannot carry
    const std::string echo = R"({"id":1,"object":1,"member":"Echo","invoke":"put","args":[)" + reply["result"].dump() + "]}";
    const WireReadResult read = ReadWireRequest(echo, handles);
    Require(read.request.has_value() && read.request->args.size() == 1);
    Require(ReplyWith(read.request->args[0], handles) == first);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzNamer namer;
    const auto application = MakeRef<FuzzObject>();
    const auto item = MakeRef<FuzzObject>();
    WireHandleTable handles(namer);
    (void)WriteWireReady(handles, *application, L"VXBXR.Application");  // handle 1
    (void)handles.HandOut(*item);                                        // handle 2

    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const WireReadResult read = ReadWireRequest(line, handles);
    if (!read.request) {
        Require(read.refusal.hr == E_INVALIDARG || read.refusal.hr == E_OUTOFMEMORY);
        (void)ParsedReply(WriteWireReply(read.refusal, handles));
        return 0;
    }
    WireReply reply;
    reply.id = read.request->id;
    reply.outs = read.request->args;
    (void)ParsedReply(WriteWireReply(reply, handles));
    for (const Variant& arg : read.request->args) RequireStableOnTheWire(arg, handles);
    return 0;
}
