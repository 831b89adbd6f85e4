/*
 * Serves the automation protocol one line at a time: a line is read into a request, the request
 * goes to the create, release or invoke code by its kind, and the outcome is written as a reply
 * line. The same handle table takes part in reading, releasing and writing, so an object handed
 * out in one reply can be named by a later request. Exceptions from that work are caught in
 * ServeLine, which answers with a failure reply.
 */
#include "globalinclude/automationsession.h"

#include "globalinclude/developertrace.h"
#include "globalinclude/vxcomexception.h"
#include "globalinclude/wireinvoke.h"
#include "platform/errorinfo.h"
#include "platform/format.h"
#include "platform/vxerrorelement.h"
#include "platform/wirecreate.h"
#include "platform/wirerelease.h"
#include "platform/wirereplywriter.h"
#include "platform/wirerequestreader.h"

#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <utility>

namespace {

using vx::com::WireReply;

constexpr wchar_t kServingFailed[] = L"Unexpected exception while serving a request";

WireReply ServingFailure(std::optional<std::int64_t> id, HRESULT hr, std::wstring description)
{
    WireReply reply;
    reply.id = id;
    reply.hr = hr;
    reply.description = vx::com::Bstr(std::move(description));
    return reply;
}

} // namespace

// The declaration order in the class matters: handles_ is built on namer_, and writing the ready
// line hands out the application through handles_, so readyLine_ must come after both.
AutomationSession::AutomationSession(vx::com::IUnknownBase& application, std::wstring_view applicationProgId,
                                     vx::com::ProgIdTable classes)
    : classes_(classes), handles_(namer_), readyLine_(vx::com::WriteWireReady(handles_, application, applicationProgId))
{
}

std::string AutomationSession::ServeLine(std::string_view line)
{
    // The request's errors are its own, whatever the window's last action left on the thread.
    (void)vx::com::GetErrorInfo();
    // Declared outside the try so that the handlers can still see it. A failure after the line was
    // read carries the request's id; one thrown by ReadWireRequest itself leaves it empty.
    std::optional<std::int64_t> id;
    WireReply failure;
    try {
        const vx::com::WireReadResult read = vx::com::ReadWireRequest(line, handles_);
        if (!read.request) return vx::com::WriteWireReply(read.refusal, handles_);
        id = read.request->id;
        const WireReply reply = Serve(*read.request);
        (void)vx::com::GetErrorInfo();  // a request leaves nothing on the thread for the next one
        return vx::com::WriteWireReply(reply, handles_);
    } catch (const std::bad_alloc&) {
        failure = ServingFailure(id, E_OUTOFMEMORY, vx::com::SystemErrorElement(E_OUTOFMEMORY));
    } catch (...) {
        const SourceLocation site = SourceLocation::Current();
        DeveloperTrace::Instance().WriteAt(site.file, site.line, L"!!!! Unhandled Exception !!!!");
        failure = ServingFailure(id, E_UNEXPECTED, vx::com::VXErrorElement(kServingFailed, E_UNEXPECTED));
    }
    (void)vx::com::GetErrorInfo();  // whatever the failed request left is no part of the next one
    return vx::com::WriteWireReply(failure, handles_);
}

std::string AutomationSession::RefuseLongLine(std::size_t maxLineBytes)
{
    const std::wstring fault = vx::Format(
        L"the line is longer than %u bytes, the most a request line may hold; it was not read", maxLineBytes);
    // The line was never parsed, so no id is known and the reply goes out without one.
    return vx::com::WriteWireReply(vx::com::MalformedRequestReply(std::nullopt, fault), handles_);
}

WireReply AutomationSession::Serve(const vx::com::WireRequest& request)
{
    switch (request.kind) {
    case vx::com::WireRequestKind::Create: return vx::com::ServeWireCreate(request, classes_);
    case vx::com::WireRequestKind::Release: return vx::com::ServeWireRelease(request, handles_);
    case vx::com::WireRequestKind::Invoke: break;
    }
    return ServeWireInvoke(request);
}
