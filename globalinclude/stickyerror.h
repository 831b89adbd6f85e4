#pragma once

#include "globalinclude/vxcomexception.h"
#include "platform/errorinfo.h"
#include "platform/hresult.h"
#include "platform/unknown.h"

#include <utility>

// The first failure of a run of calls on one object, kept so that every later
// call fails with it: a half-written sequence can never be taken for a whole one.
class StickyError {
public:
    bool IsPending() const { return Failed(hr_); }

    // Puts the kept error text back as the thread's error info; returns the kept result.
    [[nodiscard]] HRESULT Replay() const
    {
        vx::com::SetErrorInfo(errorInfo_);
        return hr_;
    }

    // Keeps the record's failure unless an earlier one is kept already.
    void Keep(const VXComException& record)
    {
        if (IsPending() || !Failed(record.hr)) return;
        hr_ = record.hr;
        errorInfo_ = record.errorInfo;
    }

    void Clear() { *this = StickyError(); }

    // Runs one call in its own method frame, keeping its failure; with a failure
    // kept, the call does nothing and fails with that one.
    template <class Body>
    [[nodiscard]] HRESULT Run(VXComException& record, Body&& body, SourceLocation loc = SourceLocation::Current())
    {
        if (IsPending()) return Replay();
        const HRESULT hr = RunMethod(record, std::forward<Body>(body), loc);
        Keep(record);
        return hr;
    }

private:
    HRESULT hr_ = S_OK;
    vx::com::ComPtr<vx::com::IErrorInfo> errorInfo_;
};
