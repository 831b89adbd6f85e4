#pragma once

#include "globalinclude/errortext.h"
#include "globalinclude/vxcomexception.h"
#include "platform/hresult.h"

// The result handling of a schema-driven parse, beside the error record's own
// operations.

// After a handler call stored with SetResult: a stop request is thrown as
// VXSAXAbortException (a copy of the record), any other failure is raised again
// with Rethrow.
void CheckParseResult(VXComException& record);

// The final result of one run of the reader. The error the parse kept in its
// snapshot wins; a stop requested by a handler is success with no error info
// left on the thread; otherwise the record's own result and error info.
[[nodiscard]] HRESULT ResolveParseResult(VXComException& record, const ErrorInfoSnapshot& snapshot);
