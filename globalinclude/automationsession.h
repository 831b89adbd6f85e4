#pragma once

#include "platform/dispatchinterfacenamer.h"
#include "platform/progidtable.h"
#include "platform/unknown.h"
#include "platform/wirehandletable.h"
#include "platform/wiremessage.h"

#include <cstddef>
#include <string>
#include <string_view>

// One automation client's session, without the process around it: the
// handles the client holds, the classes it may create by ProgID, and the
// application object, which the ready line hands out as handle 1. The server
// writes ReadyLine() once, then one ServeLine reply per request line, and
// calls End() when the client's input ends.
class AutomationSession {
public:
    AutomationSession(vx::com::IUnknownBase& application, std::wstring_view applicationProgId,
                      vx::com::ProgIdTable classes);
    // Releases whatever the client still holds.
    ~AutomationSession() = default;
    AutomationSession(const AutomationSession&) = delete;
    AutomationSession& operator=(const AutomationSession&) = delete;

    // {"ready":true,"progid":...,"object":1,"interface":...}
    const std::string& ReadyLine() const { return readyLine_; }

    // The reply line to one request line (both without the line feed): invoke,
    // create or release; a line the protocol cannot serve gets an E_INVALIDARG
    // reply naming the fault. Whatever goes wrong while a request is served
    // becomes a failure reply (E_OUTOFMEMORY, or E_UNEXPECTED "Unexpected
    // exception while serving a request") and the session goes on serving; the
    // thread's error info is taken before and after every request.
    std::string ServeLine(std::string_view line);
    // The E_INVALIDARG reply to a line longer than maxLineBytes, which was not
    // read: it names the limit.
    std::string RefuseLongLine(std::size_t maxLineBytes);

    // The client's input has ended: every handle it holds is released.
    void End() { handles_.ReleaseAll(); }

    const vx::com::WireHandleTable& Handles() const { return handles_; }

private:
    vx::com::WireReply Serve(const vx::com::WireRequest& request);

    vx::com::ProgIdTable classes_;
    vx::com::DispatchInterfaceNamer namer_;
    vx::com::WireHandleTable handles_;
    std::string readyLine_;
};
