#pragma once

#include "globalinclude/developertrace.h"
#include "platform/bstr.h"
#include "platform/comerror.h"
#include "platform/errorinfo.h"
#include "platform/format.h"
#include "platform/hresult.h"
#include "platform/unknown.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The site of a raise or a catch, for trace lines and the "File" and "Line"
// attributes of an error text. It owns nothing.
struct SourceLocation {
    const char* file = nullptr;
    std::int32_t line = 0;

    // The builtins stand in for std::source_location, which clang 14 cannot
    // compile against this standard library; as default arguments they give the caller's site.
    static SourceLocation Current(const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return {file, static_cast<std::int32_t>(line)};
    }
};

// The error record: an HRESULT with the error info that describes it. It is
// thrown by value to leave a method early, and kept on the stack of every
// method frame as the call's result.
class VXComException {
public:
    HRESULT hr = S_OK;
    vx::com::ComPtr<vx::com::IErrorInfo> errorInfo;
    std::int32_t traceLevel = 0;
    // "Class::Method"; becomes the error's source and names the method in the
    // invalid-pointer message. Static text, not owned.
    const wchar_t* methodName = nullptr;
    // What the method was doing; not owned.
    const wchar_t* activity = nullptr;

    VXComException() = default;
    // Only copies, never moves: a thrown value and the record it was raised from
    // must share one error-info object, which is how a frame recognises its own
    // error when it catches it.
    VXComException(const VXComException&) = default;
    VXComException& operator=(const VXComException&) = default;
    ~VXComException() = default;

    // Stores the result of a call; a failure also takes the thread's error info.
    void SetResult(HRESULT result);
    // Reinstalls the record's error text on the thread, brought into error-text
    // form first when it is in another form, and returns hr.
    [[nodiscard]] HRESULT GetResult();

    template <class... Args>
    void SetErrorAt(const SourceLocation& location, HRESULT result, const wchar_t* format, const Args&... args);
    template <class... Args>
    void SetErrorFormat(HRESULT result, const wchar_t* format, const Args&... args);

    // Building the error text (errortext.cpp). A null message means no format was given.
    void SetError(const SourceLocation* location, HRESULT result, const std::optional<std::wstring>& message);
    void SetErrorWithSource(const SourceLocation* location, HRESULT result, const std::optional<std::wstring>& message);
    // The new description when the error info was rewritten, null otherwise.
    vx::com::Bstr NormalizeErrorInfo();
    void CreateErrorInfo(std::wstring_view text, const vx::com::Bstr& source, vx::com::Bstr* description = nullptr);
    // The record's description, else the thread's (taking it off the thread),
    // else for a failure the system text of hr.
    vx::com::Bstr GetDescription();
};

// Thrown when an element handler stops a parse. The same record shape, but a
// type of its own so that it is never caught as an error.
class VXSAXAbortException {
public:
    HRESULT hr = S_OK;
    vx::com::ComPtr<vx::com::IErrorInfo> errorInfo;
    std::int32_t traceLevel = 0;
    const wchar_t* methodName = nullptr;
    const wchar_t* activity = nullptr;

    VXSAXAbortException() = default;
    explicit VXSAXAbortException(const VXComException& record);
    VXSAXAbortException(const VXSAXAbortException&) = default;
    VXSAXAbortException& operator=(const VXSAXAbortException&) = default;
    ~VXSAXAbortException() = default;
};

namespace vx::detail {

// A null format means "no message", which is not the same as an empty one.
template <class... Args>
std::optional<std::wstring> FormatOptional(const wchar_t* format, const Args&... args)
{
    if (format == nullptr) return std::nullopt;
    return vx::Format(format, args...);
}

} // namespace vx::detail

template <class... Args>
void VXComException::SetErrorAt(const SourceLocation& location, HRESULT result, const wchar_t* format, const Args&... args)
{
    SetError(&location, result, vx::detail::FormatOptional(format, args...));
    hr = result;
}

template <class... Args>
void VXComException::SetErrorFormat(HRESULT result, const wchar_t* format, const Args&... args)
{
    SetError(nullptr, result, vx::detail::FormatOptional(format, args...));
    hr = result;
}

// Raise operations: each builds the error text into the record, then throws a
// copy of it.

template <class... Args>
[[noreturn]] void ThrowVXComException(VXComException& record, HRESULT result, const wchar_t* format, const Args&... args)
{
    record.SetErrorFormat(result, format, args...);
    throw VXComException(record);
}

// For the record's own failed hr (set by SetResult); a null format carries the
// inner description over.
template <class... Args>
[[noreturn]] void ThrowVXComExceptionAt(VXComException& record, const SourceLocation& location, const wchar_t* format,
                                        const Args&... args)
{
    record.SetError(&location, record.hr, vx::detail::FormatOptional(format, args...));
    throw VXComException(record);
}

template <class... Args>
[[noreturn]] void ThrowVXComErrorAt(VXComException& record, const SourceLocation& location, HRESULT result,
                                    const wchar_t* format, const Args&... args)
{
    record.SetErrorAt(location, result, format, args...);
    throw VXComException(record);
}

// Carries the record's failure outwards; a record that names itself or its
// activity adds its own element, an anonymous one only normalises the text.
template <class... Args>
[[noreturn]] void Rethrow(VXComException& record, const wchar_t* format = nullptr, const Args&... args)
{
    if (format != nullptr || record.methodName != nullptr || record.activity != nullptr) {
        record.SetError(nullptr, record.hr, vx::detail::FormatOptional(format, args...));
    } else {
        (void)record.GetResult();  // only reinstalls the text: hr stays in the record
    }
    throw VXComException(record);
}

// Takes the result of a call into the record and carries a failure outwards.
inline void RaiseOnFailure(VXComException& record, HRESULT hr)
{
    record.SetResult(hr);
    if (Failed(record.hr)) Rethrow(record);
}

// Clears any earlier error before raising, so an E_POINTER error never carries
// an older chain.
[[noreturn]] void RaiseInvalidPointer(VXComException& record, const std::optional<std::wstring>& message);

template <class Pointer, class... Args>
void CheckOutPointer(VXComException& record, const Pointer& pointer, const wchar_t* format = nullptr, const Args&... args)
{
    if (pointer != nullptr) return;
    if (format == nullptr && record.methodName != nullptr) {
        RaiseInvalidPointer(record, vx::Format(L"Invalid pointer passed to method %ls", record.methodName));
    }
    RaiseInvalidPointer(record, vx::detail::FormatOptional(format, args...));
}

// The three catch steps of a method frame.
void CatchVXComException(VXComException& record, const SourceLocation& location, VXComException& caught);
void CatchComError(VXComException& record, const SourceLocation& location, const vx::com::ComError& error);
// Must be called from inside a handler: rethrows the exception being handled.
[[noreturn]] void ReportUnhandledException(const SourceLocation& location);

// The frame of a method: runs the body, translates what it throws into the
// record, installs the record's error info on the thread and returns its hr.
// Exceptions of other types pass out unchanged after a trace line.
template <class F>
[[nodiscard]] HRESULT RunMethod(VXComException& record, F&& body, SourceLocation loc = SourceLocation::Current())
{
    if (record.methodName != nullptr) DeveloperTrace::Instance().Write(record.traceLevel, L'>', record.methodName);
    try {
        std::forward<F>(body)();
    } catch (VXComException& caught) {
        CatchVXComException(record, loc, caught);
    } catch (const vx::com::ComError& error) {
        CatchComError(record, loc, error);
    } catch (...) {
        ReportUnhandledException(loc);
    }
    if (record.errorInfo) vx::com::SetErrorInfo(record.errorInfo);
    return record.hr;
}
