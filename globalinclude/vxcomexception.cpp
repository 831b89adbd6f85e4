/*
 * Moves an error between a method frame's record, the exception in flight and the thread's error
 * info. SetResult takes a failure's text from the thread into the record, and GetResult puts it
 * back for the caller. The two Catch functions fold what a frame's body threw into the frame's
 * record, so that RunMethod can return its hr.
 */
#include "globalinclude/vxcomexception.h"

#include "globalinclude/errortext.h"

#include <utility>

void VXComException::SetResult(HRESULT result)
{
    // Cleared first, so that a success does not keep the text of an earlier failure.
    errorInfo = nullptr;
    hr = result;
    if (Failed(hr)) errorInfo = vx::com::GetErrorInfo();
}

HRESULT VXComException::GetResult()
{
    if (Failed(hr)) {
        const vx::com::Bstr description = errorInfo ? errorInfo->GetDescription() : vx::com::Bstr();
        if (IsVXErrorText(description.View())) {
            vx::com::SetErrorInfo(errorInfo);
        } else {
            NormalizeErrorInfo();
        }
    }
    return hr;
}

VXSAXAbortException::VXSAXAbortException(const VXComException& record)
    : hr(record.hr),
      errorInfo(record.errorInfo),
      traceLevel(record.traceLevel),
      methodName(record.methodName),
      activity(record.activity)
{
}

void RaiseInvalidPointer(VXComException& record, const std::optional<std::wstring>& message)
{
    record.errorInfo = nullptr;
    vx::com::SetErrorInfo(nullptr);
    record.hr = E_POINTER;
    record.SetErrorWithSource(nullptr, E_POINTER, message);
    throw VXComException(record);
}

void CatchVXComException(VXComException& record, const SourceLocation& location, VXComException& caught)
{
    // The same error-info object means that the frame threw this itself, so the record is already
    // complete and needs no further element.
    if (record.errorInfo && record.errorInfo == caught.errorInfo) {
        DeveloperTrace::Instance().WriteAt(location.file, location.line, L"~~~~ Caught VXComException ~~~~");
        return;
    }
    record.errorInfo = std::exchange(caught.errorInfo, nullptr);
    record.hr = std::exchange(caught.hr, S_OK);
    if (record.methodName != nullptr || record.activity != nullptr) record.SetError(nullptr, record.hr, std::nullopt);
}

void CatchComError(VXComException& record, const SourceLocation& location, const vx::com::ComError& error)
{
    if (error.ErrorInfo()) vx::com::SetErrorInfo(error.ErrorInfo());
    VXComException local;
    local.SetErrorAt(location, error.Error(), nullptr);
    CatchVXComException(record, location, local);
}

void ReportUnhandledException(const SourceLocation& location)
{
    DeveloperTrace::Instance().WriteAt(location.file, location.line, L"!!!! Unhandled Exception !!!!");
    throw;
}
