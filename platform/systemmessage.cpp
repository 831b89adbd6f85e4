/*
 * Turns a result code into a message by looking it up in a fixed table built at compile time. A
 * code found there yields a copy of its text; any other code is formatted as a hexadecimal number,
 * so the caller gets a non-empty text either way. The lookup changes no shared state and needs no
 * setup before the first call.
 */
#include "platform/systemmessage.h"

#include "platform/format.h"

#include <string_view>

namespace vx::com {

namespace {

// Pairs a full result code with its text. The facility counts as well as the low bits:
// STG_E_FILENOTFOUND and HResultFromWin32(2) both end in 2, yet they are separate entries with
// different texts.
struct SystemMessage {
    HRESULT hr;
    // A view is enough because the table's texts are string literals, which live as long as the
    // program.
    std::wstring_view text;
};

// The texts peers of the product family show for these codes. Messages that
// name an insert keep it, since inserts are never filled in.
constexpr SystemMessage kMessages[] = {
    {S_OK, L"The operation completed successfully."},
    {E_NOTIMPL, L"Not implemented"},
    {E_NOINTERFACE, L"No such interface supported"},
    {E_POINTER, L"Invalid pointer"},
    {E_ABORT, L"Operation aborted"},
    {E_FAIL, L"Unspecified error"},
    {E_UNEXPECTED, L"Catastrophic failure"},
    {DISP_E_UNKNOWNINTERFACE, L"Unknown interface."},
    {DISP_E_MEMBERNOTFOUND, L"Member not found."},
    {DISP_E_PARAMNOTFOUND, L"Parameter not found."},
    {DISP_E_TYPEMISMATCH, L"Type mismatch."},
    {DISP_E_UNKNOWNNAME, L"Unknown name."},
    {DISP_E_NONAMEDARGS, L"No named arguments."},
    {DISP_E_BADVARTYPE, L"Bad variable type."},
    {DISP_E_EXCEPTION, L"Exception occurred."},
    {DISP_E_OVERFLOW, L"Out of present range."},
    {DISP_E_BADINDEX, L"Invalid index."},
    {DISP_E_ARRAYISLOCKED, L"Memory is locked."},
    {DISP_E_BADPARAMCOUNT, L"Invalid number of parameters."},
    {DISP_E_PARAMNOTOPTIONAL, L"Parameter not optional."},
    {STG_E_FILENOTFOUND, L"%1 could not be found."},
    {STG_E_PATHNOTFOUND, L"The path %1 could not be found."},
    {STG_E_ACCESSDENIED, L"Access Denied."},
    {STG_E_WRITEFAULT, L"A disk error occurred during a write operation."},
    {STG_E_READFAULT, L"A disk error occurred during a read operation."},
    {CO_E_CLASSSTRING, L"Invalid class string"},
    {CLASS_E_NOAGGREGATION, L"Class does not support aggregation (or class object is remote)"},
    {REGDB_E_CLASSNOTREG, L"Class not registered"},
    {HResultFromWin32(1), L"Incorrect function."},
    {HResultFromWin32(2), L"The system cannot find the file specified."},
    {HResultFromWin32(3), L"The system cannot find the path specified."},
    {HResultFromWin32(4), L"The system cannot open the file."},
    {E_ACCESSDENIED, L"Access is denied."},
    {E_HANDLE, L"The handle is invalid."},
    {HResultFromWin32(8), L"Not enough memory resources are available to process this command."},
    {E_OUTOFMEMORY, L"Not enough memory resources are available to complete this operation."},
    {HResultFromWin32(17), L"The system cannot move the file to a different disk drive."},
    {HResultFromWin32(19), L"The media is write protected."},
    {HResultFromWin32(32), L"The process cannot access the file because it is being used by another process."},
    {HResultFromWin32(33), L"The process cannot access the file because another process has locked a portion of the file."},
    {HResultFromWin32(80), L"The file exists."},
    {E_INVALIDARG, L"The parameter is incorrect."},
    {HResultFromWin32(112), L"There is not enough space on the disk."},
    {HResultFromWin32(123), L"The filename, directory name, or volume label syntax is incorrect."},
    {HResultFromWin32(145), L"The directory is not empty."},
    {HResultFromWin32(183), L"Cannot create a file when that file already exists."},
    {HResultFromWin32(206), L"The filename or extension is too long."},
    {HResultFromWin32(267), L"The directory name is invalid."},
};

} // namespace

// The result owns its characters, so it doesn't depend on the table. Success codes get no special
// treatment: S_OK has an entry, while S_FALSE has none and comes out as an unknown error.
std::wstring FormatSystemMessage(HRESULT hr)
{
    for (const SystemMessage& message : kMessages) {
        // The first match wins, so a second entry for the same code would never be reached. The
        // text is copied and not used as a format string, which is why a "%1" in it comes through
        // unchanged.
        if (message.hr == hr) return std::wstring(message.text);
    }
    // The 0 flag has no width beside it, so by printf's rules nothing is padded: code 1 gives
    // "Unknown error 0x1".
    return vx::Format(L"Unknown error 0x%0lX", hr);
}

} // namespace vx::com
