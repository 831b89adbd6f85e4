/*
 * Sorts the outcome of a parse into a stop asked for by a handler and a real failure.
 * CheckParseResult does so during the run by throwing, ResolveParseResult once at the end by
 * choosing the result and the thread's error info.
 */
#include "globalinclude/saxparseresult.h"

#include "globalinclude/saxschemaelementhandler.h"
#include "platform/errorinfo.h"

void CheckParseResult(VXComException& record)
{
    if (record.hr == E_SAXSCHEMA_ABORT) throw VXSAXAbortException(record);
    if (Failed(record.hr)) Rethrow(record);
}

HRESULT ResolveParseResult(VXComException& record, const ErrorInfoSnapshot& snapshot)
{
    // A snapshot holding the stop code is no error, so it falls through to the record.
    if (Failed(snapshot.hr) && snapshot.hr != E_SAXSCHEMA_ABORT) {
        vx::com::ErrorInfoFields fields;
        fields.guid = snapshot.guid;
        fields.helpContext = snapshot.helpContext;
        if (!snapshot.description.IsEmpty()) fields.description = snapshot.description;
        if (!snapshot.helpFile.IsEmpty()) fields.helpFile = snapshot.helpFile;
        if (!snapshot.source.IsEmpty()) fields.source = snapshot.source;
        vx::com::SetErrorInfo(vx::com::CreateErrorInfo(std::move(fields)));
        return snapshot.hr;
    }
    if (record.hr == E_SAXSCHEMA_ABORT) {
        // The record and the thread are both cleared, so no stale error text accompanies the
        // success.
        record.errorInfo = nullptr;
        record.hr = S_OK;
        vx::com::SetErrorInfo(nullptr);
        return S_OK;
    }
    if (record.errorInfo) vx::com::SetErrorInfo(record.errorInfo);
    return record.hr;
}
