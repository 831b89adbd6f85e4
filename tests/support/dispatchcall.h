#pragma once

#include "globalinclude/dispatchinvoke.h"
#include "globalinclude/errortext.h"
#include "platform/bstr.h"
#include "platform/dispatch.h"
#include "platform/errorinfo.h"
#include "platform/unknown.h"
#include "platform/variant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Calls automation members by name in process, as the protocol server does,
// for tests of the automation interfaces:
//   const DispatchReply reply = CallMethod(*store, L"FindClass", L"Pump");
//   EXPECT_EQ(reply.hr, S_OK);
namespace vxtest {

struct DispatchReply {
    HRESULT hr = S_OK;
    vx::com::Variant result;
    std::vector<vx::com::Variant> outs;
    // The position of the argument that could not be bound.
    std::optional<std::uint32_t> argErr;
    // The whole error text of a failure, and the "Desc" of its first element;
    // "(none)" when the reply carries no error info.
    std::wstring errorText = L"(none)";
    std::wstring description = L"(none)";
    // Whether the call left error info on the thread (it never should).
    bool errorLeftOnThread = false;
};

// An automation argument from a C++ value: an integer as VT_I4, a real as
// VT_R8, a boolean as VT_BOOL, a text as VT_BSTR (a null pointer as a null
// text), a Variant as itself.
inline vx::com::Variant Arg(const vx::com::Variant& value) { return value; }
inline vx::com::Variant Arg(int value) { return vx::com::Variant::FromI4(value); }
inline vx::com::Variant Arg(double value) { return vx::com::Variant::FromR8(value); }
inline vx::com::Variant Arg(bool value) { return vx::com::Variant::FromBool(value); }
inline vx::com::Variant Arg(const wchar_t* value) { return vx::com::Variant::FromText(vx::com::Bstr(value)); }
// A null BSTR, which members take apart from an empty text.
inline const vx::com::Variant kNullText = Arg(static_cast<const wchar_t*>(nullptr));

// Reaches the object through its IDispatch face, as a client does. The
// arguments are copies, an array argument included; a test that needs the
// member to see the caller's own array passes a reference to its variant.
inline DispatchReply CallByName(vx::com::IUnknownBase& object, std::wstring_view name, vx::com::MemberKind kind,
                                const std::vector<vx::com::Variant>& args)
{
    DispatchReply reply;
    const vx::com::ComPtr<vx::com::IDispatchBase> face = vx::com::QueryDispatch(object);
    if (!face) {
        reply.hr = E_NOINTERFACE;
        return reply;
    }
    vx::com::InvokeResult result = InvokeDispatch(*face, name, kind, args);
    reply.hr = result.hr;
    reply.result = std::move(result.result);
    reply.outs = std::move(result.outs);
    reply.argErr = result.argErr;
    if (result.errorInfo) {
        const vx::com::Bstr text = result.errorInfo->GetDescription();
        reply.errorText = text.View();
        reply.description = GetVXErrorDescription(text).View();
    }
    reply.errorLeftOnThread = static_cast<bool>(vx::com::GetErrorInfo());
    return reply;
}

template <class... Args>
DispatchReply CallMethod(vx::com::IUnknownBase& object, std::wstring_view name, const Args&... args)
{
    return CallByName(object, name, vx::com::MemberKind::Method, {Arg(args)...});
}

template <class... Args>
DispatchReply GetProperty(vx::com::IUnknownBase& object, std::wstring_view name, const Args&... args)
{
    return CallByName(object, name, vx::com::MemberKind::PropGet, {Arg(args)...});
}

// The new value is the last argument.
template <class... Args>
DispatchReply PutProperty(vx::com::IUnknownBase& object, std::wstring_view name, const Args&... args)
{
    return CallByName(object, name, vx::com::MemberKind::PropPut, {Arg(args)...});
}

} // namespace vxtest
