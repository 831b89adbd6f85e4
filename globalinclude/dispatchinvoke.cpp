/*
 * Runs a member by name for automation callers and turns the outcome, exceptions included, into an
 * InvokeResult. InvokeDispatch first turns away arguments that cannot be stored, then calls
 * InvokeByName, and its catch clauses turn whatever escapes into failure replies. The error texts
 * are built on the thread by VXComException and moved from there into the reply.
 */
#include "globalinclude/dispatchinvoke.h"

#include "globalinclude/developertrace.h"
#include "globalinclude/storablearguments.h"
#include "globalinclude/storabletext.h"
#include "globalinclude/vxcomexception.h"
#include "platform/dispatchlookup.h"
#include "platform/errorinfo.h"
#include "platform/format.h"

#include <exception>
#include <new>
#include <optional>
#include <string>

namespace {

using vx::com::ComPtr;
using vx::com::IDispatchBase;
using vx::com::IErrorInfo;
using vx::com::InvokeResult;
using vx::com::MemberKind;

// Builds the error text through the error record, which installs it on the
// thread, and takes it back off for the reply.
ComPtr<IErrorInfo> ErrorText(HRESULT hr, const std::optional<std::wstring>& message)
{
    // The member may have left an error info on the thread before it threw, and SetError would
    // chain that text behind the new one.
    vx::com::SetErrorInfo(nullptr);
    VXComException record;
    record.SetError(nullptr, hr, message);
    return vx::com::GetErrorInfo();
}

// Without a text when even that cannot be built.
InvokeResult FailureReply(HRESULT hr, const std::optional<std::wstring>& message) noexcept
{
    InvokeResult reply;
    // The code is set before the try, so the caller still gets it when building the text throws.
    reply.hr = hr;
    try {
        reply.errorInfo = ErrorText(hr, message);
    } catch (...) {
        // Whatever the failed attempt left on the thread must not reach the next call.
        vx::com::SetErrorInfo(nullptr);
    }
    return reply;
}

// The member as the table spells it, whatever case the caller used.
std::wstring MemberTitle(IDispatchBase& object, std::wstring_view name, MemberKind kind)
{
    const vx::com::DispatchTable& table = object.GetDispatchTable();
    const vx::com::DispatchMember* member = nullptr;
    (void)vx::com::FindDispatchMember(table, name, kind, member);  // it was found before the member ran
    // If the lookup leaves no member, the caller's own spelling is used.
    return vx::Format(L"%ls::%ls", table.name, member != nullptr ? member->name : name);
}

InvokeResult UnexpectedReply(IDispatchBase& object, std::wstring_view name, MemberKind kind, const char* what) noexcept
{
    try {
        const SourceLocation site = SourceLocation::Current();
        DeveloperTrace::Instance().WriteAt(site.file, site.line, L"!!!! Unhandled Exception !!!!");
        const std::wstring title = MemberTitle(object, name, kind);
        return FailureReply(E_UNEXPECTED, what != nullptr ? vx::Format(L"Unexpected exception in %ls: %s", title, what)
                                                          : vx::Format(L"Unexpected exception in %ls", title));
    } catch (...) {
        // Building the title or the message can throw as well; the reply then goes out without a
        // message of its own.
        return FailureReply(E_UNEXPECTED, std::nullopt);
    }
}

// Only for a member that exists, so that a wrong name keeps its own error.
std::optional<wchar_t> UnstorableArgument(IDispatchBase& object, std::wstring_view name, MemberKind kind,
                                          std::span<const vx::com::Variant> args)
{
    if (!StoresArguments(name, kind)) return std::nullopt;
    const vx::com::DispatchMember* member = nullptr;
    if (Failed(vx::com::FindDispatchMember(object.GetDispatchTable(), name, kind, member))) return std::nullopt;
    return FindUnstorableArgument(args);
}

} // namespace

InvokeResult InvokeDispatch(IDispatchBase& object, std::wstring_view name, MemberKind kind,
                            std::span<const vx::com::Variant> args) noexcept
{
    vx::com::SetErrorInfo(nullptr);
    try {
        if (const auto unstorable = UnstorableArgument(object, name, kind, args)) {
            return FailureReply(E_INVALIDARG, UnstorableCharMessage(*unstorable));
        }
        InvokeResult reply = vx::com::InvokeByName(object, name, kind, args);
        // A member that ran keeps whatever InvokeByName put in the reply; a text is made here only
        // for a failure that came before it.
        if (Failed(reply.hr) && !reply.memberCalled) reply.errorInfo = ErrorText(reply.hr, std::nullopt);
        return reply;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is a std::exception too, so this clause must stay ahead of the general
        // one, or running out of memory would be reported as E_UNEXPECTED.
        return FailureReply(E_OUTOFMEMORY, std::nullopt);
    } catch (const std::exception& error) {
        return UnexpectedReply(object, name, kind, error.what());
    } catch (...) {
        return UnexpectedReply(object, name, kind, nullptr);
    }
}
