#pragma once

#include "globalinclude/errorrecords.h"
#include "platform/bstr.h"
#include "platform/guid.h"
#include "platform/hresult.h"

#include <cstdint>
#include <string>
#include <string_view>

// The error text: one empty "VXError" element per error, newest first, joined
// by CR LF. Values are not escaped (a double quotation mark becomes an
// apostrophe, nothing else changes), so the text is not XML: read it back with
// GetVXErrorDescription, never with an XML parser.

// At least 9 characters and beginning with "<VXError" without regard to case.
bool IsVXErrorText(std::wstring_view text);

// name="value" followed by a blank; an empty name leaves only ="value".
void AppendErrorAttribute(std::wstring& buffer, std::wstring_view name, std::wstring_view value);
// The "HR" attribute: the common codes by name, others as lower-case hexadecimal.
void AppendErrorHRESULT(std::wstring& buffer, HRESULT hr);
// One element per record, in index order, joined by CR LF.
void AppendErrorRecords(const IErrorRecords& records, std::wstring& buffer);

// The "Desc" of the first element of an error text ("" when it has none); any
// other text whole; null for null.
vx::com::Bstr GetVXErrorDescription(const vx::com::Bstr& text);

// A copy of the thread's error info, kept while a foreign caller runs.
class ErrorInfoSnapshot {
public:
    HRESULT hr = S_OK;
    std::uint32_t helpContext = 0;
    vx::com::Guid guid;
    // Null when empty.
    vx::com::Bstr description;
    vx::com::Bstr source;
    vx::com::Bstr helpFile;

    // Stores hr; for a failure also copies the thread's error info, taking it
    // off the thread.
    void Capture(HRESULT result);
    void Clear();
};
