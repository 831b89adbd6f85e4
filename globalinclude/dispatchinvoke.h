#pragma once

#include "platform/dispatch.h"
#include "platform/invokebyname.h"
#include "platform/variant.h"

#include <span>
#include <string_view>

// The entry point of every automation caller (the in-process harness, the
// protocol server): InvokeByName with error texts and a boundary that no
// exception crosses.
// - A failure before the member ran (unknown name, wrong kind, an argument
//   that cannot be bound) carries one error element with the system text of
//   its code.
// - A property put, or a method that adds or creates something, given a text
//   that a library file cannot hold is not called: E_INVALIDARG with the
//   text naming the character.
// - Out of memory inside the member gives E_OUTOFMEMORY; any other exception
//   E_UNEXPECTED "Unexpected exception in <interface>::<member>", followed by
//   ": <what>" for a standard exception, with a developer-trace line. Nothing
//   of the failed call stays on the thread, so the next call works as if it
//   were the first.
// The thread's error info is cleared before the call, so an error left over
// from elsewhere is never chained into the reply.
[[nodiscard]] vx::com::InvokeResult InvokeDispatch(vx::com::IDispatchBase& object, std::wstring_view name,
                                                   vx::com::MemberKind kind,
                                                   std::span<const vx::com::Variant> args) noexcept;
