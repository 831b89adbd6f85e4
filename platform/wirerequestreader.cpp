/*
 * Turns one line into either a checked request or a finished refusal. The line is parsed, its id
 * picked out and its integers checked; ReadBody then chooses the kind of request and fills the
 * fields for it. The helpers report trouble by throwing, and ReadWireRequest turns that into a
 * reply with whatever id it had by then. The handle table is only consulted: reading a request
 * changes no client reference.
 */
#include "platform/wirerequestreader.h"

#include "platform/format.h"
#include "platform/systemmessage.h"
#include "platform/utf8.h"
#include "platform/vxerrorelement.h"
#include "platform/wirefault.h"
#include "platform/wirejsonline.h"
#include "platform/wirevaluereader.h"

#include <exception>
#include <initializer_list>
#include <limits>
#include <new>

namespace vx::com {
namespace {

using nlohmann::json;

// Names are compared exactly, case included, so a misspelt optional key such as 'arg' is refused
// instead of being silently ignored.
void CheckKeys(const json& request, std::initializer_list<std::string_view> allowed, const wchar_t* kind)
{
    for (const auto& [key, value] : request.items()) {
        bool known = false;
        for (std::string_view name : allowed) known = known || key == name;
        if (!known) throw WireFault({}, vx::Format(L"unexpected key '%ls' in %ls request", Utf8ToWide(key), kind));
    }
}

// The returned reference points into the request, which must outlive it.
const json& Required(const json& request, const char* key, const wchar_t* missing)
{
    const auto found = request.find(key);
    if (found == request.end()) throw WireFault({}, missing);
    return *found;
}

// Gives none instead of throwing, so that it can also serve a refusal. An id of 5 is read; 5.0 and
// a quoted 5 are not.
std::optional<std::int64_t> IdOf(const json& request)
{
    const auto id = request.find("id");
    if (id == request.end() || !id->is_number_integer()) return std::nullopt;
    // The parser stores integers without a minus sign as unsigned. 9223372036854775808 fits there
    // but is one above the signed maximum, and converting it would give another number.
    if (id->is_number_unsigned() && id->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
        return std::nullopt;
    }
    return id->get<std::int64_t>();
}

std::int64_t ReadId(const json& request)
{
    // Run first so that an absent id and an unusable one get different faults.
    const json& id = Required(request, "id", L"the request has no 'id'");
    if (const std::optional<std::int64_t> read = IdOf(request)) return *read;
    throw WireFault(L"id", L"an id is a 64-bit integer; got " + ShowWireJson(id));
}

std::wstring ReadName(const json& request, const char* key, const wchar_t* missing)
{
    const json& name = Required(request, key, missing);
    // The type test must come first, as get_ref throws on a value that is no string.
    if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
        throw WireFault(Utf8ToWide(key), L"a name is a text that is not empty; got " + ShowWireJson(name));
    }
    return Utf8ToWide(name.get_ref<const std::string&>());
}

WireInvokeKind ReadInvokeKind(const json& request)
{
    const json& kind = Required(request, "invoke", L"the request has no 'invoke' kind");
    // A value that is no string equals none of these and falls through to the fault.
    if (kind == "get") return WireInvokeKind::Get;
    if (kind == "put") return WireInvokeKind::Put;
    if (kind == "method") return WireInvokeKind::Method;
    throw WireFault(L"invoke", L"the invoke kind is 'get', 'put' or 'method'; got " + ShowWireJson(kind));
}

std::vector<Variant> ReadArgs(const json& request, const WireValueReader& values)
{
    const auto found = request.find("args");
    // Leaving the key out means no arguments; an explicit null is no array and is refused below.
    if (found == request.end()) return {};
    if (!found->is_array()) throw WireFault(L"args", L"the arguments are a list; got " + ShowWireJson(*found));
    std::vector<Variant> args;
    args.reserve(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) {
        args.push_back(values.Read((*found)[i], vx::Format(L"args[%d]", i)));
    }
    return args;
}

void ReadInvoke(const json& request, const WireHandleTable& handles, WireRequest& out)
{
    CheckKeys(request, {"id", "object", "member", "invoke", "args"}, L"an invoke");
    const WireValueReader values(handles);
    out.kind = WireRequestKind::Invoke;
    out.object = values.ReadHandle(Required(request, "object", L"the request has no 'object'"), L"object");
    // The request holds a reference of its own, so the object stays alive even if its handle is
    // released before the request is done with.
    out.target = handles.Find(out.object);
    out.member = ReadName(request, "member", L"the request has no 'member'");
    out.invoke = ReadInvokeKind(request);
    out.args = ReadArgs(request, values);
    // One argument is enough for a put: it is then the new value itself.
    if (out.invoke == WireInvokeKind::Put && out.args.empty()) {
        throw WireFault(L"args", L"a put needs the new value as its last argument");
    }
}

// Looks for 'create', then 'release', and takes anything else as an invoke. A request with both
// keys is refused, because the create's list does not allow 'release'. One that holds just an id
// is refused for its lack of an 'object'.
WireRequest ReadBody(const json& request, std::int64_t id, const WireHandleTable& handles)
{
    WireRequest out;
    out.id = id;
    if (request.contains("create")) {
        CheckKeys(request, {"id", "create"}, L"a create");
        out.kind = WireRequestKind::Create;
        // The text for a missing key is empty because the branch has already found the key.
        out.progId = ReadName(request, "create", L"");
    } else if (request.contains("release")) {
        CheckKeys(request, {"id", "release"}, L"a release");
        out.kind = WireRequestKind::Release;
        out.object = WireValueReader(handles).ReadHandle(Required(request, "release", L""), L"release");
    } else {
        ReadInvoke(request, handles, out);
    }
    return out;
}

// Has its own code because the request itself may be well formed.
WireReply OutOfMemoryReply(std::optional<std::int64_t> id)
{
    WireReply reply;
    reply.id = id;
    reply.hr = E_OUTOFMEMORY;
    reply.description = Bstr(VXErrorElement(FormatSystemMessage(E_OUTOFMEMORY), E_OUTOFMEMORY));
    return reply;
}

} // namespace

WireReadResult ReadWireRequest(std::string_view line, const WireHandleTable& handles)
{
    // Kept outside the try so that the handlers can use it. If a line has id 7 and the integer
    // 99999999999999999999 elsewhere, 7 is already read when the integer check throws, and the
    // refusal carries it.
    std::optional<std::int64_t> id;
    try {
        const json request = ParseWireLine(line);
        if (!request.is_object()) throw WireFault({}, L"the line is no JSON object");
        id = IdOf(request);
        CheckWireIntegers(line);
        return {ReadBody(request, ReadId(request), handles), {}};
    } catch (const WireFault& fault) {
        return {std::nullopt, MalformedRequestReply(id, fault.Text())};
    } catch (const std::bad_alloc&) {
        // Must stand before the handler for std::exception, its base class, or a lack of memory
        // would be answered as a malformed request.
        return {std::nullopt, OutOfMemoryReply(id)};
    } catch (const std::exception& error) {
        // Exceptions of the JSON library end here too, with their own words as the fault.
        return {std::nullopt, MalformedRequestReply(id, Utf8ToWide(error.what()))};
    }
}

} // namespace vx::com
